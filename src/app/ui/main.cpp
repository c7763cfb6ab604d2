#include "command_line.h"
#include "vantrel_app.h"

int main(int argc, char** argv) {
    // Read before the application connects to a display, so --help and
    // --version work without one.
    CVantrelApp::set_identity();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const launch_options options = parse_command_line(arguments);

    CVantrelApp app(argc, argv);
    app.init_instance(options);
    const int code = CVantrelApp::exec();
    app.exit_instance();
    return code;
}
