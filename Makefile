# The two commands of the README:
#   make run   builds everything (installing missing Debian packages) and starts Zivaro
#   make test  builds everything and runs every test
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps bench clean

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD_DIR) -DZIVARO_WERROR=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	scripts/demo $(BUILD_DIR)/bin

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	scripts/bench $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
