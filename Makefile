# Skinshelf: the two commands are `make run` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_GEN  := -G Ninja
APP        := $(BUILD)/bin/skinshelf
PREFIX     ?= /usr/local
# make install and make package build the app alone, as a stripped Release build, here.
INSTALL_BUILD ?= build-install

.PHONY: all deps bench-deps build build-asan build-install run test test-release test-asan bench fuzz install uninstall package format format-check clean

all: build

# SKINSHELF_NO_DEPS=1 skips the package step (other distributions, or packages already there).
deps:
	@if [ -z "$$SKINSHELF_NO_DEPS" ]; then bash scripts/install-deps; fi

# What only `make bench` needs (Xvfb, to measure in a real window); `make test` never needs it.
bench-deps:
	@if [ -z "$$SKINSHELF_NO_DEPS" ]; then bash scripts/install-deps --bench; fi

build: deps
	@cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKINSHELF_STRICT_WARNINGS=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	@cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DSKINSHELF_SANITIZE=ON \
	  -DSKINSHELF_STRICT_WARNINGS=ON -DSKINSHELF_STRICT_ERRORS=ON >/dev/null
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

bench: build bench-deps
	@bash scripts/bench $(BUILD) README.md
	@PROGRAM=$(APP) RESOURCES=$(BUILD)/resources bench/two_copies.sh 20 | tail -1

# The libFuzzer harnesses (fuzz/), built with clang in build-fuzz/; each runs FUZZ_TIME seconds
# from the seeds in fuzz/seeds/ (the corpus grows in build-fuzz/corpus/). Not part of `make test`.
FUZZ_TIME  ?= 60
FUZZ_BUILD ?= build-fuzz
FUZZERS    := image base64 json settings script lists
fuzz: deps
	@command -v clang++ >/dev/null || { echo "make fuzz needs clang (apt-get install clang libclang-rt-dev)"; exit 1; }
	@CXX=clang++ cmake -S fuzz -B $(FUZZ_BUILD) $(CMAKE_GEN) >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@for f in $(FUZZERS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$f $(FUZZ_BUILD)/crashes/$$f; \
	  echo "== fuzz_$$f, $(FUZZ_TIME) s"; \
	  $(FUZZ_BUILD)/bin/fuzz_$$f -max_total_time=$(FUZZ_TIME) -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_BUILD)/crashes/$$f/ $(FUZZ_BUILD)/corpus/$$f fuzz/seeds/$$f 2>&1 \
	    | grep -E "^Done|ERROR|SUMMARY|Test unit written" || true; \
	done

build-install: deps
	@cmake -S . -B $(INSTALL_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DSKINSHELF_APP_ONLY=ON \
	  -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	@cmake --build $(INSTALL_BUILD) -j $(JOBS)

# make install PREFIX=/usr DESTDIR=/tmp/pkg: the app, its resources and its desktop files
# (no tests, benchmarks or content tools), stripped. What went where is kept in
# $(INSTALL_BUILD)/install_manifest.txt, which make uninstall reads.
install: build-install
	@DESTDIR=$(DESTDIR) cmake --install $(INSTALL_BUILD) --strip

# Removes each file make install put there (same DESTDIR), then the app's own folders if empty.
uninstall:
	@test -f $(INSTALL_BUILD)/install_manifest.txt || { echo "nothing installed from $(INSTALL_BUILD) (no install_manifest.txt)"; exit 1; }
	@while IFS= read -r f || [ -n "$$f" ]; do rm -f -- "$(DESTDIR)$$f"; done < $(INSTALL_BUILD)/install_manifest.txt
	@for d in share/skinshelf; do \
	  [ -d "$(DESTDIR)$(PREFIX)/$$d" ] && find "$(DESTDIR)$(PREFIX)/$$d" -depth -type d -empty -delete; true; \
	done
	@echo "removed $$(wc -l < $(INSTALL_BUILD)/install_manifest.txt) files"

# The Debian package, in $(INSTALL_BUILD): skinshelf_<version>_<arch>.deb.
package: build-install
	@command -v dpkg-shlibdeps >/dev/null || { echo "make package needs dpkg-shlibdeps (apt-get install dpkg-dev)"; exit 1; }
	@cd $(INSTALL_BUILD) && cpack -G DEB

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails, naming each file and line, where a file differs from .clang-format; changes nothing.
format-check:
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(INSTALL_BUILD)
