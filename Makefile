# The two commands a newcomer needs: `make play` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# Where `make install` puts the game; empty: CMake's default (/usr/local).
PREFIX ?=

# Fuzzing: a clang build of its own with every library instrumented; each target runs this long.
# It compiles file by file (the other builds compile in batches), so every library source is
# still checked to compile on its own.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: play test build deps bench install clean format fault-test fuzz web web-test web-tools

# The browser build: Emscripten, with the libraries built from Debian's source packages into
# WEB_DEPS (outside the repository, reused by later runs). The page lands in build-web/.
WEB_DEPS ?= $(HOME)/.cache/homeward/web-deps
WEB_BUILD ?= build-wasm
WEB_PAGE ?= build-web
# Emscripten's JavaScript optimiser needs acorn: Debian's node-acorn lives here.
WEB_ENV = NODE_PATH=/usr/share/nodejs PKG_CONFIG_LIBDIR=$(WEB_DEPS)/prefix/lib/pkgconfig

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# With no display there is no window to open: say so, and draw the first screen offscreen.
play: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make play: no display (DISPLAY and WAYLAND_DISPLAY are unset), so no window can open."; \
	  echo "make play: drawing the first screen offscreen instead: $(BUILD)/homeward-screenshot.png"; \
	  ./$(BUILD)/homeward --screenshot $(BUILD)/homeward-screenshot.png --at 1; \
	else \
	  ./$(BUILD)/homeward; \
	fi

test: build
	ctest --test-dir $(BUILD) --output-on-failure --no-label-summary -j $(JOBS)

# Fault tests (fault/fault_test.py): games killed while they save, two games on one settings
# file, malformed settings, language and script files, and a seeded monkey on the sanitizer
# build. The long form by default; CI runs the bounded one with FAULT_FORM= (empty).
SANITIZED_BUILD ?= build-asan
FAULT_FORM ?= --full
fault-test: build
	$(MAKE) build BUILD=$(SANITIZED_BUILD) CMAKE_FLAGS="-DHOMEWARD_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug"
	python3 fault/fault_test.py --program $(BUILD)/homeward --sanitized $(SANITIZED_BUILD)/homeward $(FAULT_FORM)

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DHOMEWARD_FUZZ=ON -DHOMEWARD_TESTS=OFF \
	  -DHOMEWARD_BENCHMARKS=OFF -DHOMEWARD_UNITY_BUILD=OFF -DCMAKE_BUILD_TYPE=Release \
	  "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -gline-tables-only"
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: build
	./$(BUILD)/bench/homeward_bench

install: build
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

web-tools:
	@bash scripts/install-web-tools.sh

web: web-tools
	@HOMEWARD_WEB_DEPS=$(WEB_DEPS) JOBS=$(JOBS) bash scripts/web-deps.sh
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DHOMEWARD_TESTS=OFF -DHOMEWARD_BENCHMARKS=OFF \
	  -DCMAKE_FIND_ROOT_PATH=$(WEB_DEPS)/prefix -DCMAKE_PREFIX_PATH=$(WEB_DEPS)/prefix
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)
	mkdir -p $(WEB_PAGE)
	cp engine/backends/web/index.html $(WEB_PAGE)/index.html
	cp assets/pictures/app_icon.svg $(WEB_PAGE)/icon.svg
	cp $(WEB_BUILD)/homeward.js $(WEB_BUILD)/homeward.wasm $(WEB_BUILD)/homeward.data $(WEB_PAGE)/
	@echo "make web: the page is in $(WEB_PAGE)/ (serve it with any static file server)"

# The page in headless Chromium (tests/web/page-test.mjs, screenshots in $(WEB_PAGE)-test/), and
# the same seeded matches on the desktop build and the browser build under node.
web-test: web-tools build
	cd tests/web && npm ci --no-audit --no-fund --silent
	node tests/web/trace-test.mjs $(BUILD)/homeward $(WEB_PAGE) $(WEB_PAGE)-test
	node tests/web/page-test.mjs $(WEB_PAGE) $(WEB_PAGE)-test

format:
	find engine game content app tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) build-asan $(FUZZ_BUILD) $(WEB_BUILD) $(WEB_PAGE) $(WEB_PAGE)-test
