# The two commands: `make run` and `make test`. Both install what is missing, build and make res/.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps configure build assets run test sanitize bench contact-sheet clean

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

# The sanitizer job (docs/sanitize.md): clang with AddressSanitizer and UndefinedBehaviorSanitizer in a
# build folder of its own; every test, journey and random-play round runs under it, leaks checked at
# exit, and any report ends the program with an abort, so its test fails.
SANITIZE_BUILD ?= build-asan
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1:detect_stack_use_after_return=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/cmake/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:abort_on_error=1

sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja $(CMAKE_FLAGS) -DCMAKE_C_COMPILER=clang \
		-DCMAKE_CXX_COMPILER=clang++ -DPIM_SANITIZE=ON >/dev/null
	@$(SANITIZE_ENV) cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS) --timeout 600

bench: assets
	@cmake --build $(BUILD) --target benches
	@# Without a display the OpenGL frames go through Xvfb (and Mesa) when it is installed.
	@for b in $(BUILD)/bench/*_bench; do \
	  case "$$b" in *window*) [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null && b="xvfb-run -a $$b";; esac; \
	  $$b; \
	done

contact-sheet: assets
	@cmake --build $(BUILD) --target contact-sheet

clean:
	@rm -rf $(BUILD) $(SANITIZE_BUILD)
