# A thin wrapper over CMake: every build rule lives in the CMakeLists.txt files.
BUILD ?= build
CMAKE_ARGS ?=

.PHONY: test demo samples bench docs bootstrap configure build clean

# A build that finds no tests fails rather than passing on nothing.
test: build
	ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j2

demo: build
	@if [ -x $(BUILD)/demo/sandbox ]; then $(BUILD)/demo/sandbox; \
	else echo "The sandbox program is not built yet."; fi

samples: build
	@if [ -x $(BUILD)/samples/samples ]; then $(BUILD)/samples/samples; \
	else echo "The samples program is not built yet."; fi

bench: configure
	scripts/bootstrap --bench
	cmake -S . -B $(BUILD)
	cmake --build $(BUILD) --target physics_bench
	$(BUILD)/bench/physics_bench

# The API reference from the public headers; an undocumented public name fails it.
docs:
	scripts/bootstrap --docs
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS)
	cmake --build $(BUILD) --target docs
	@echo "The API reference: $(abspath $(BUILD))/docs/html/index.html"

bootstrap:
	scripts/bootstrap

configure: bootstrap
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD)

clean:
	rm -rf $(BUILD)
