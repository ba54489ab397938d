# A thin wrapper over CMake: every build rule lives in the CMakeLists.txt files.
BUILD ?= build
CMAKE_ARGS ?=

.PHONY: test demo samples python bench docs web web-test arm-check bootstrap configure build clean

# A build that finds no tests fails rather than passing on nothing.
test: build
	ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j2

demo: build
	@if [ -x $(BUILD)/demo/sandbox ]; then $(BUILD)/demo/sandbox; \
	else echo "The sandbox program is not built yet."; fi

samples: build
	@if [ -x $(BUILD)/samples/samples ]; then $(BUILD)/samples/samples; \
	else echo "The samples program is not built yet."; fi

# The Python package installed in a virtual environment, $(BUILD)/python-venv
# unless VENV names another: pip install --no-build-isolation of this checkout,
# its build requirements Debian's (docs/python.md).
VENV ?= $(BUILD)/python-venv
python: bootstrap
	scripts/python-venv $(VENV)
	@echo "Installed: $(VENV)/bin/python -c 'import verletworld'"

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

# The browser's static site in build-web/site (README, In the browser), and the
# pinned browser driver its tests use.
web:
	scripts/bootstrap --web
	emcmake cmake -S . -B build-web -G Ninja
	cmake --build build-web -j2
	npm ci --prefix tests/web --ignore-scripts --no-audit --no-fund

# The browser's tests alone: the site against the native runner of $(BUILD).
web-test: web configure
	cmake --build $(BUILD) --target sandbox-run ovalpixels_reference
	ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -L web

# The headless runner cross-built for 64-bit ARM (build-aarch64) and run under
# qemu against the native runner of $(BUILD): the same state hashes.
arm-check: configure
	scripts/bootstrap --arm
	cmake --build $(BUILD) --target sandbox-run ovalpixels_reference
	scripts/arm-check $(BUILD)/tools/sandbox-run

bootstrap:
	scripts/bootstrap

configure: bootstrap
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD)

clean:
	rm -rf $(BUILD) build-web build-aarch64
