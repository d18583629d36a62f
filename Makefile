# Skinshelf: the two commands are `make run` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_GEN  := -G Ninja
APP        := $(BUILD)/bin/skinshelf
PREFIX     ?= /usr/local

.PHONY: all deps build build-asan run test test-release test-asan bench install format format-check clean

all: build

# SKINSHELF_NO_DEPS=1 skips the package step (other distributions, or packages already there).
deps:
	@if [ -z "$$SKINSHELF_NO_DEPS" ]; then bash scripts/install-deps; fi

build: deps
	@cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	@cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DSKINSHELF_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)

# A window when a display exists, otherwise the offscreen tour (it says where its screenshots went).
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(APP) --resources $(BUILD)/resources; \
	else \
	  dir=$$(mktemp -d /tmp/skinshelf-tour.XXXXXX); \
	  $(APP) --resources $(BUILD)/resources --tour $$dir; \
	fi

test: test-release test-asan

test-release: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	@cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bin/bench_*; do [ -x "$$b" ] && "$$b" --benchmark_min_time=0.2 || true; done

# make install PREFIX=/usr DESTDIR=/tmp/pkg: the app, its resources and its desktop files.
install: build
	@cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	@DESTDIR=$(DESTDIR) cmake --install $(BUILD)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails, naming each file and line, where a file differs from .clang-format; changes nothing.
format-check:
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
