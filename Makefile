# The two commands of the README:
#   make run   builds everything (installing missing Debian packages) and starts Zivaro
#   make test  builds everything and runs every test: the plain build (which also
#              builds, checks and runs the Debian package), the same suite built
#              with AddressSanitizer and UndefinedBehaviorSanitizer, a bounded
#              run of every fuzz target, and the package installed with apt into
#              a fresh Debian 12 root and run there, as a new machine would,
#              and the core and zivaro-cli cross-built for Windows and tested
#              under Wine against the Linux build's answers; at its end it
#              prints how long each stage took
# and the package's:
#   make package          the Debian package, zivaro_<version>-<release>_<arch>.deb in the build folder
#   make test-clean-root  that package installed into a fresh Debian 12 root, alone
#   make package-windows  zivaro-cli for Windows, zivaro-cli-<version>-windows-x86_64.zip in the Windows build folder
#   make fuzz-long        every fuzz target in turn for FUZZ_HOURS hours in all, new coverage
#                         merged into tests/fuzz-corpus/
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
WINDOWS_DIR ?= build-windows
# The fuzz targets are built in the sanitized build: the same compiler, the
# same sanitizers, one build instead of two.
FUZZ_DIR = $(SANITIZE_DIR)
FUZZ_HOURS ?= 1
JOBS ?= $(shell nproc)
CTEST = ctest --output-on-failure -j $(JOBS)
# Where the machine has a compiler cache, a fresh clone's builds use it; the
# build is the same without one.
CCACHE := $(shell command -v ccache 2>/dev/null)
CONFIGURE = cmake -G Ninja -S . $(if $(CCACHE),-DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE))
# The instrumented builds run the plain build's generators instead of their
# own, which make the same files many times slower under the sanitizers.
PLAIN_HOST_TOOLS = -DZIVARO_HOST_TOOLS=$(abspath $(BUILD_DIR))/host-tools.cmake

# make test logs each stage's time (scripts/timed-stage) and prints them.
STAGE_LOG = $(abspath $(BUILD_DIR))/stage-times.tsv
TIMED = scripts/timed-stage

.PHONY: run test test-stages test-plain test-sanitize test-fuzz build build-sanitize deps bench clean \
	package test-clean-root build-windows test-windows package-windows fuzz-long

deps:
	@scripts/install-deps

build: deps
	$(TIMED) "plain build" sh -c '$(CONFIGURE) -B $(BUILD_DIR) -DZIVARO_WERROR=ON -DZIVARO_BUILD_GUI=ON && \
	  cmake --build $(BUILD_DIR) -j $(JOBS)'

run: build
	scripts/demo $(BUILD_DIR)/bin

test:
	@mkdir -p $(BUILD_DIR) && rm -f $(STAGE_LOG)
	@ZIVARO_STAGE_LOG=$(STAGE_LOG) $(MAKE) --no-print-directory test-stages || \
	  { scripts/stage-times $(STAGE_LOG); exit 1; }
	@scripts/stage-times $(STAGE_LOG)

test-stages: test-plain test-sanitize test-fuzz test-clean-root test-windows

test-plain: build
	cd $(BUILD_DIR) && $(CURDIR)/$(TIMED) "plain tests" $(CTEST)

# clang builds the instrumented code faster than GCC and is the compiler
# libFuzzer needs; the same objects serve the tests and the fuzz targets.
build-sanitize: deps build
	$(TIMED) "sanitized build" sh -c 'CXX=clang++ $(CONFIGURE) -B $(SANITIZE_DIR) $(PLAIN_HOST_TOOLS) \
	  -DZIVARO_WERROR=ON -DZIVARO_SANITIZE=ON -DZIVARO_FUZZ=ON -DZIVARO_BUILD_GUI=ON && \
	  cmake --build $(SANITIZE_DIR) -j $(JOBS)'

# Leaks of the system libraries we link (fonts, X, Qt's own caches) are
# suppressed by name in scripts/lsan-suppressions; ours are reported.
test-sanitize: build-sanitize
	cd $(SANITIZE_DIR) && \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan-suppressions:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  $(CURDIR)/$(TIMED) "sanitized tests" $(CTEST) -LE fuzz

# The targets are single processes, each fuzzing for its own time: they run
# side by side, one a core, as the tests do.
test-fuzz: build-sanitize
	cd $(FUZZ_DIR) && $(CURDIR)/$(TIMED) "fuzzing" $(CTEST) -L fuzz

fuzz-long: build-sanitize
	scripts/fuzz --hours $(FUZZ_HOURS) $(FUZZ_DIR)

# One package in the folder, so that test-clean-root knows which to take.
package: build
	rm -f $(BUILD_DIR)/zivaro_*.deb
	cd $(BUILD_DIR) && cpack -G DEB

test-clean-root: package
	$(TIMED) "clean-root install" packaging/install-in-clean-root $(BUILD_DIR)/zivaro_*.deb \
	  $(BUILD_DIR)/screenshots/clean-root-window.png

# The Qt-free part for 64-bit Windows, cross-built with MinGW-w64: its build
# runs the generators of the Linux build, its tests run under Wine.
build-windows: build
	$(TIMED) "Windows build" sh -c '$(CONFIGURE) -B $(WINDOWS_DIR) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake \
	  $(PLAIN_HOST_TOOLS) -DZIVARO_WERROR=ON -DZIVARO_BUILD_GUI=OFF && \
	  cmake --build $(WINDOWS_DIR) -j $(JOBS)'

test-windows: build-windows
	cd $(WINDOWS_DIR) && $(CURDIR)/$(TIMED) "Windows tests" $(CTEST)

package-windows: build-windows
	cmake --build $(WINDOWS_DIR) --target windows_package

bench: build
	scripts/bench $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(WINDOWS_DIR)
