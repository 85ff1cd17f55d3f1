# A thin front to the CMake presets. `make run` plays, `make test` checks.
.DEFAULT_GOAL := build
.PHONY: packages build run test test-release test-sanitize lint lint-all lint-style format bench screenshots soak kills clean

JOBS ?= $(shell nproc)
SOURCES = $(shell find src tools tests bench -name '*.h' -o -name '*.cpp')

packages:
	@tools/scripts/install_packages.sh

build/%/build.ninja: | packages
	cmake --preset $*

build: packages build/release/build.ninja
	cmake --build --preset release

run: packages build/release/build.ninja
	cmake --build --preset release --target popcomb
	build/release/popcomb $(ARGS)

test: test-release test-sanitize

test-release: build
	ctest --preset release -j $(JOBS)

test-sanitize: packages build/sanitize/build.ninja
	cmake --build --preset sanitize --target popcomb-tests
	ctest --preset sanitize -j $(JOBS)

lint-style: packages
	@clang-format --dry-run --Werror $(SOURCES)
	@tools/scripts/check_includes.py

lint: lint-style
	@tools/scripts/tidy.sh

lint-all: lint-style
	@tools/scripts/tidy.sh --all

format: packages
	@clang-format -i $(SOURCES)

bench: build
	build/release/popcomb-bench

screenshots: build
	build/release/popcomb-screenshots build/screenshots

# Random play, seed after seed: `make soak MINUTES=60 SEEDS=1-8`; SANITIZE=1 plays the sanitizer build.
MINUTES ?= 10
SEEDS ?= 1-8
SOAK_PRESET = $(if $(SANITIZE),sanitize,release)
soak: packages build/$(SOAK_PRESET)/build.ninja kills
	cmake --build --preset $(SOAK_PRESET) --target popcomb-soak
	build/$(SOAK_PRESET)/popcomb-soak --seeds $(SEEDS) --minutes $(MINUTES) --folder build/soak-$(SOAK_PRESET)

# The long kill run and the starts on damaged files (tools/kills), also run by `make soak`:
# `make kills SEED=7 KILLS=1000 BAD_FILES=500`.
SEED ?= 1
KILLS ?= 300
BAD_FILES ?= 300
kills: build
	build/release/popcomb-kills --seed $(SEED) --kills $(KILLS)
	build/release/popcomb-kills --seed $(SEED) --kills $(KILLS) --remote content/remote/events_on.json
	build/release/popcomb-kills --seed $(SEED) --bad-files $(BAD_FILES)

clean:
	rm -rf build
