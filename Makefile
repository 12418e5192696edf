# The two commands: `make run` and `make test`. Both install what is missing, build and make res/.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps configure build assets run test bench contact-sheet clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

assets: build
	@cmake --build $(BUILD) --target assets

run: assets
	@$(BUILD)/pimberly $(ARGS)

test: assets
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 120

bench: assets
	@cmake --build $(BUILD) --target benches
	@for b in $(BUILD)/bench/*_bench; do $$b; done

contact-sheet: assets
	@cmake --build $(BUILD) --target contact-sheet

clean:
	@rm -rf $(BUILD)
