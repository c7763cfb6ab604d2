// The lock panes on a real X server: they show what the keyboard's lights
// say, also for a lock set while the program was not looking, and a lock
// key only makes the frame look again.

#include "support/terminal_frame.h"

#include <QGuiApplication>
#include <QStatusBar>
#include <QTest>
#include <X11/XKBlib.h>
#include <X11/keysym.h>

class keyboard_lights_test : public QObject {
    Q_OBJECT
  private slots:
    void lock_panes_follow_the_lights() {
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !x11->display()) QSKIP("no X server");
        Display* display = x11->display();
        const unsigned int caps = LockMask;
        const unsigned int num = XkbKeysymToModifiers(display, XK_Num_Lock);
        const auto lock = [display](unsigned int mods, bool on) {
            XkbLockModifiers(display, XkbUseCoreKbd, mods, on ? mods : 0);
            XSync(display, False);
        };
        lock(caps | num, false);

        test_support::terminal_frame f;
        f.start({800, 600});
        QCOMPARE(f.frame->status().lock_texts(), (QStringList{"", "", ""}));
        lock(caps | num, true); // as another program, or the keyboard itself, would
        QTest::keyRelease(f.frame->windowHandle(), Qt::Key_ScrollLock);
        QCOMPARE(f.frame->status().lock_texts(), (QStringList{"CAP", "NUM", ""}));
        // The lights decide, not the count of presses.
        lock(caps, false);
        QTest::keyClick(f.frame->windowHandle(), Qt::Key_NumLock);
        QCOMPARE(f.frame->status().lock_texts(), (QStringList{"", "NUM", ""}));
        lock(num, false);
    }
};

QTEST_MAIN(keyboard_lights_test)
#include "keyboard_lights_test.moc"
