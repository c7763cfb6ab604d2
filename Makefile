# Entry points: make run, make test, make bench.
BUILD      ?= build
BUILD_ASAN ?= build-asan
CMAKE_ARGS ?=

.PHONY: all deps build run test test-unit-asan bench clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD)

run: build
	$(BUILD)/bin/vantrel-replay res/demo.cap

test: build test-unit-asan
	cd $(BUILD) && ctest --output-on-failure -j2

# The unit tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
$(BUILD_ASAN)/build.ninja: | deps
	cmake -S . -B $(BUILD_ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTREL_SANITIZE=ON $(CMAKE_ARGS)

test-unit-asan: deps $(BUILD_ASAN)/build.ninja
	cmake --build $(BUILD_ASAN)
	cd $(BUILD_ASAN) && ctest --output-on-failure -j2 -L unit

bench: build
	$(BUILD)/bin/terminal_bench

clean:
	rm -rf $(BUILD) $(BUILD_ASAN)
