# The two commands a newcomer needs: `make run` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
BENCH_DIR ?= build-bench
SANITIZE_DIR ?= build-sanitize
ARGS ?=
JOBS ?= $(shell nproc)
# Extra cmake options for the main build; .ci/run turns warnings into errors with them.
CMAKE_ARGS ?=

.PHONY: deps configure build run test lint sanitize bench fuzz clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The Chromium sandbox cannot start as root; only then is it switched off, and we say so.
run: build
	@if [ "$$(id -u)" -eq 0 ]; then \
	  echo "warning: running as root, so the web engine's sandbox is switched off (QTWEBENGINE_DISABLE_SANDBOX=1)"; \
	  QTWEBENGINE_DISABLE_SANDBOX=1 ./$(BUILD_DIR)/brindle $(ARGS); \
	else \
	  ./$(BUILD_DIR)/brindle $(ARGS); \
	fi

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 ctest --output-on-failure --no-tests=error -j $(JOBS)

# qmllint over every QML file against the build's module files (its type descriptions of the C++
# types); any warning fails. .qmllint.ini says which category is off and why.
lint: build
	@cmake --build $(BUILD_DIR) --target all_qmllint

# Everything built with AddressSanitizer and UndefinedBehaviorSanitizer in its own folder, and
# every test run under them. Leak checking is off: Qt, fontconfig and the web engine keep
# process-lived allocations that LeakSanitizer would report at every exit. Sized-delete checking
# is off too: the web engine's own library (not rebuilt here) frees some of its objects with a
# smaller static type, which AddressSanitizer reports on every page that closes.
sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
	  -DBRINDLE_SANITIZE=ON -DBRINDLE_BENCH=OFF >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	@cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 \
	  ASAN_OPTIONS=detect_leaks=0:new_delete_type_mismatch=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure --no-tests=error -j $(JOBS)

bench: deps
	@cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS)
	@bash bench/run_all.sh $(BENCH_DIR)

# Every fuzz target for FUZZ_SECONDS each (default 60), built with clang in build-fuzz.
fuzz: deps
	@bash scripts/run-fuzzers.sh

clean:
	@rm -rf $(BUILD_DIR) $(BENCH_DIR) $(SANITIZE_DIR)
