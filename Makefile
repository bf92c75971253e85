# Thin wrapper over CMake: `make run` and `make test` do all set-up themselves.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_WERROR=ON

.PHONY: deps configure build run layout format format-check test bench clean

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/quorvale

# The one direction between the folders under src/ (scripts/check-layout.sh).
layout:
	./scripts/check-layout.sh

# The one format (.clang-format): make format writes it, make test checks it first.
format: deps
	./scripts/check-format.sh --fix

format-check: deps
	./scripts/check-format.sh

test: format-check layout build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 300

bench: deps
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=ON
	cmake --build $(BUILD)-bench -j $(JOBS) --target quorvale_bench
	$(BUILD)-bench/bin/quorvale_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
	  --benchmark_report_aggregates_only=true

clean:
	rm -rf $(BUILD) $(BUILD)-bench
