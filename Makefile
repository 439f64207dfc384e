# The two commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)
BUILD ?= build
SAN_BUILD ?= build-sanitize
# The program alone, built as a user or a packager builds it; install and package use it.
RELEASE_BUILD ?= build-release
PREFIX ?= /usr/local
WEB_BUILD ?= build-web
PORT ?= 8000
WEB_FLAGS ?=

.PHONY: run test check build setup setup-run bench lint clean release install uninstall package web serve web-test

# Builds the program alone (no tests, no benchmarks) and starts it.
run: setup-run
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target keldo-analyzer
	$(BUILD)/keldo-analyzer

# Every test, in a normal build and again under AddressSanitizer and UndefinedBehaviorSanitizer,
# after the format and lint checks; then the Release build of the program alone, without warnings
# as errors as a packager builds it, and its Debian package installed, run and removed.
test: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELDO_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)
	$(MAKE) --no-print-directory lint
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure
	$(MAKE) --no-print-directory web-test WEB_FLAGS=-DKELDO_WERROR=ON
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKELDO_SANITIZE=ON -DKELDO_BUILD_BENCH=OFF \
	  -DKELDO_WERROR=ON
	cmake --build $(SAN_BUILD) -j $(JOBS)
	ctest --test-dir $(SAN_BUILD) -j $(JOBS) --output-on-failure
	$(MAKE) --no-print-directory package
	./packaging/tests/test_package.sh $(RELEASE_BUILD)/keldo-analyzer_*.deb

# The normal build's tests only, for a quick round while working.
check: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELDO_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)

release: setup-run
	cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release -DKELDO_BUILD_TESTS=OFF \
	  -DKELDO_BUILD_BENCH=OFF -DKELDO_WERROR=OFF
	cmake --build $(RELEASE_BUILD) -j $(JOBS)

# make install PREFIX=~/.local for one user; sudo make install for /usr/local; DESTDIR=DIR stages
# the files under DIR, as a packager does.
install: release
	DESTDIR=$(DESTDIR) cmake --install $(RELEASE_BUILD) --prefix $(PREFIX)

# Removes what the last install wrote, as listed in its manifest.
uninstall:
	@test -f $(RELEASE_BUILD)/install_manifest.txt || \
	  { echo "$(RELEASE_BUILD)/install_manifest.txt is missing: nothing was installed from here"; exit 1; }
	xargs -d '\n' rm -fv -- < $(RELEASE_BUILD)/install_manifest.txt

# The Debian package, in $(RELEASE_BUILD); an older version's goes first, so that no test takes
# it for this one. CPack's dependency list needs dpkg-dev and file, which only the full setup has.
package: setup release
	rm -f $(RELEASE_BUILD)/keldo-analyzer_*.deb
	cd $(RELEASE_BUILD) && cpack -G DEB

bench: build
	$(BUILD)/bench/keldo_bench

# clang-format and clang-tidy over the sources, with the configurations at the top. The page's
# glue is left to the browser build: only emscripten has its headers.
lint:
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
	git ls-files 'src/*.cpp' ':!src/web_main.cpp' | xargs -P $(JOBS) -n 4 clang-tidy -p $(BUILD) --quiet --warnings-as-errors='*' 2>/dev/null

setup:
	./scripts/setup.sh

# Only what building and running the program needs: no browser, toolchain for the page or linters.
setup-run:
	./scripts/setup.sh run

# The program as a web page, with Debian's emscripten, into $(WEB_BUILD)/site/. Its linker runs
# node, which finds its packages only through NODE_PATH.
web: setup
	./scripts/libcsv_source.sh $(WEB_BUILD)/libcsv
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=MinSizeRel \
	  -DKELDO_LIBCSV_SOURCE=$(CURDIR)/$(WEB_BUILD)/libcsv $(WEB_FLAGS)
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)

# The page in headless chromium, against the native program's pictures of the same input.
web-test: build web
	node tests/web/web_test.mjs $(WEB_BUILD)/site $(BUILD)/keldo-analyzer

# Serves the page on this machine only: open http://127.0.0.1:$(PORT)/
serve: web
	python3 -m http.server --bind 127.0.0.1 --directory $(WEB_BUILD)/site $(PORT)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(RELEASE_BUILD) $(WEB_BUILD)
