# The two commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)
BUILD ?= build
SAN_BUILD ?= build-sanitize

.PHONY: run test check build setup bench lint clean

run: build
	./$(BUILD)/keldo-analyzer

# Every test, in a normal build and again under AddressSanitizer and UndefinedBehaviorSanitizer,
# after the format and lint checks.
test: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)
	$(MAKE) --no-print-directory lint
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKELDO_SANITIZE=ON -DKELDO_BUILD_BENCH=OFF
	cmake --build $(SAN_BUILD) -j $(JOBS)
	ctest --test-dir $(SAN_BUILD) -j $(JOBS) --output-on-failure

# The normal build's tests only, for a quick round while working.
check: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

bench: build
	./$(BUILD)/bench/keldo_bench

# clang-format and clang-tidy over the sources, with the configurations at the top.
lint:
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
	git ls-files 'src/*.cpp' | xargs -P $(JOBS) -n 4 clang-tidy -p $(BUILD) --quiet --warnings-as-errors='*' 2>/dev/null

setup:
	./scripts/setup.sh

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
