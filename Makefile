# Entry points: make run, make test, make bench.
BUILD      ?= build
BUILD_ASAN ?= build-asan
BUILD_FUZZ ?= build-fuzz
BUILD_TSAN ?= build-tsan
# The tests that start worker threads, run once more under ThreadSanitizer.
TSAN_TESTS ?= session_test queues_test file_logger_test server_core_test
FUZZ_SECONDS ?= 60
PREFIX ?= /usr/local
CMAKE_ARGS ?=
# ccache sees paths relative to the checkout and ignores the build folder,
# so every clone and build folder of this tree shares one cache.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= true

.PHONY: all deps build run test test-unit-asan test-threads test-stress format format-check check-layers bench bench-view bench-tftp bench-http bench-sftp bench-ssh bench-tunnel bench-transfer fuzz install package package-check clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD)

# A throwaway configuration that names the language, so no first-start
# question waits for an answer. Without a display the window is drawn by Xvfb
# and saved as a picture once the demo has played.
RUN_CONFIG := $(BUILD)/run-config
DEMO_CONFIG := <Vantrel><GlobalOptions><System><Language>English</Language></System></GlobalOptions></Vantrel>

$(RUN_CONFIG)/Vantrel.conf:
	mkdir -p $(RUN_CONFIG)
	echo '$(DEMO_CONFIG)' > $@

run: build $(RUN_CONFIG)/Vantrel.conf
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  APPDATA=$(RUN_CONFIG) $(BUILD)/bin/vantrel res/demo.cap; \
	else \
	  APPDATA=$(RUN_CONFIG) xvfb-run -a -s "-screen 0 1280x800x24" \
	    $(BUILD)/bin/vantrel res/demo.cap --screenshot $(BUILD)/screenshot.png && \
	  echo "run: no display; the window is in $(BUILD)/screenshot.png"; \
	fi

test: build test-unit-asan test-threads
	cd $(BUILD) && ctest --output-on-failure -j2

# Every C++ file in the shape .clang-format gives, by one pinned version.
CLANG_FORMAT ?= clang-format-14
FORMATTED = $(shell git ls-files '*.cpp' '*.h')

format: deps
	$(CLANG_FORMAT) -i $(FORMATTED)

format-check: deps
	$(CLANG_FORMAT) --dry-run -Werror $(FORMATTED)

# No room includes the main frame, and the libraries link one way only.
check-layers: deps
	scripts/check-layers

# The ui and integration tests with both cores kept busy by two loops of
# our own, stopped by their PIDs however the tests end: waits that only
# hold on an idle machine, and threads that can wait for each other, show
# up here. Run it before handing in work on threads, windows or sessions.
test-stress: build
	@set -u; \
	  ( while :; do :; done ) & busy1=$$!; \
	  ( while :; do :; done ) & busy2=$$!; \
	  trap 'kill $$busy1 $$busy2 2>/dev/null' EXIT; \
	  start=$$(date +%s); \
	  cd $(BUILD) && ctest --output-on-failure -j2 -L 'ui|integration'; status=$$?; \
	  echo "test-stress: $$(( $$(date +%s) - start )) s under load"; \
	  exit $$status

# The unit tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
$(BUILD_ASAN)/build.ninja: | deps
	cmake -S . -B $(BUILD_ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTREL_SANITIZE=ON $(CMAKE_ARGS)

test-unit-asan: deps $(BUILD_ASAN)/build.ninja
	cmake --build $(BUILD_ASAN) --target unit_tests
	cd $(BUILD_ASAN) && ctest --output-on-failure -j2 -L unit

$(BUILD_TSAN)/build.ninja: | deps
	cmake -S . -B $(BUILD_TSAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTREL_TSAN=ON -DVANTREL_BENCH=OFF $(CMAKE_ARGS)

test-threads: deps $(BUILD_TSAN)/build.ninja
	cmake --build $(BUILD_TSAN) --target $(TSAN_TESTS)
	set -e; for t in $(TSAN_TESTS); do TSAN_OPTIONS=halt_on_error=1 $(BUILD_TSAN)/bin/$$t --gtest_brief=1; done

bench: build
	$(BUILD)/bin/terminal_bench

# A terminal tab against xterm on 32 MiB of output under Xvfb (needs xterm).
bench-view: build
	bench/view_vs_xterm.sh $(BUILD)

# The file-transfer engines against lrzsz over a pty pair.
bench-transfer: build
	$(BUILD)/bin/line_transfer_bench

# Vantrel's TFTP server against tftpd-hpa, 16 MiB each way in 512-byte blocks and in blocks of 1468.
bench-tftp: build
	bench/tftp_vs_hpa.sh $(BUILD)

# Vantrel's HTTP server against nginx with wrk, a 1 KiB and a 256 MiB file.
bench-http: build
	bench/http_vs_nginx.sh $(BUILD)

# The explorer's SFTP against OpenSSH's sftp client, 64 MiB each way on a private sshd (needs root).
bench-sftp: build
	$(BUILD)/bin/sftp_bench

# A terminal session over SSH2 against the echo path, 50 MB of text each, on a private sshd (needs root).
bench-ssh: build
	$(BUILD)/bin/ssh_bench

# A local forward against OpenSSH's ssh -L, 256 MiB through each on a private sshd (needs root).
bench-tunnel: build
	$(BUILD)/bin/tunnel_bench

# Every fuzz target for FUZZ_SECONDS each, seeded from the recorded captures.
$(BUILD_FUZZ)/build.ninja: | deps
	cmake -S . -B $(BUILD_FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_FUZZ=ON \
	  -DCMAKE_CXX_COMPILER=clang++ $(CMAKE_ARGS)

fuzz: deps $(BUILD_FUZZ)/build.ninja
	cmake --build $(BUILD_FUZZ)
	scripts/run-fuzzers $(BUILD_FUZZ) $(FUZZ_SECONDS)

# Installs under PREFIX; DESTDIR, when set, is put in front as usual.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, in $(BUILD)/vantrel_<version>_<arch>.deb.
package: build
	cd $(BUILD) && cpack -G DEB

# lintian, the launcher and AppStream checks, and an install into a clean
# Debian root (needs root and the Debian mirror).
package-check: package
	scripts/check-package $(BUILD)

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_FUZZ) $(BUILD_TSAN)
