# SPDX-License-Identifier: GPL-3.0-or-later
# Zirvo 2001: build, run and test.
#   make run    installs what is missing, builds, and starts the game
#   make test   installs what is missing, builds, and runs every test
#   make test-sanitize   the whole test suite under address, undefined-behaviour
#               and leak sanitizers (build-asan)
#   make fuzz   fuzzes every file reader for FUZZ_SECONDS each (build-fuzz)
#   make bench  measures load, search, write, marks, start-up and typing (build-bench)
#   make install   installs the game under PREFIX (/usr/local); make uninstall
#               removes what it installed and the folders it created
#   make package   builds the Debian package build-package/zirvo2001_*.deb
#   make test-clean-machine   make test, make install and make package in a
#               fresh minimal Debian 12, then the package installed in
#               another and started as a new user (as root; CACHE_DIR)
BUILD ?= build
DATA_HOME := $(if $(XDG_DATA_HOME),$(XDG_DATA_HOME),$(HOME)/.local/share)
DIR ?= $(DATA_HOME)/zirvo2001
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 180
FUZZ_TARGETS := ConfigurationFuzz DictionnaireFuzz ScoresFuzz PartieSauveeFuzz ListeMotsFuzz WaveFuzz StatistiquesFuzz ReglagesAjoutesFuzz AideFuzz ScansJpegFuzz VerrouFuzz
SANITIZE_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0

# Under sudo, everything written in the source tree is written as the
# tree's owner (the builds, the tests' logs, the package): only apt and the
# copy into PREFIX run as root, so the next make as the user finds no
# root-owned file in its way.
TREE_UID := $(shell stat -c %u "$(CURDIR)")
TREE_GID := $(shell stat -c %g "$(CURDIR)")
TREE_HOME := $(shell getent passwd "$(TREE_UID)" | cut -d: -f6)
AS_OWNER := $(if $(and $(filter 0,$(shell id -u)),$(filter-out 0,$(TREE_UID))),setpriv --reuid=$(TREE_UID) \
	--regid=$(TREE_GID) --clear-groups -- env HOME="$(or $(TREE_HOME),$(CURDIR))")

.PHONY: all deps build run test test-sanitize bench fuzz install uninstall package clean test-clean-machine

all: build

deps:
	@scripts/install-deps.sh

build: deps
	$(AS_OWNER) cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	$(AS_OWNER) cmake --build $(BUILD) -j$(JOBS)

run: build
	scripts/prepare-play-dir.sh "$(DIR)"
	"$(CURDIR)/$(BUILD)/zirvo2001" --data-dir "$(DIR)"

test: build
	@scripts/install-deps.sh test
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen $(AS_OWNER) ctest --output-on-failure -j$(JOBS)

test-sanitize: deps
	@scripts/install-deps.sh test
	$(AS_OWNER) cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZIRVO_SANITIZE=ON
	$(AS_OWNER) cmake --build build-asan -j$(JOBS)
	cd build-asan && $(SANITIZE_ENV) QT_QPA_PLATFORM=offscreen $(AS_OWNER) ctest --output-on-failure -j$(JOBS)

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DZIRVO_BENCH=ON -DZIRVO_TESTS=OFF
	cmake --build build-bench -j$(JOBS) --target zirvo-bench zirvo-demarrage zirvo-fenetre-nue zirvo2001
	scripts/bench.sh build-bench

fuzz: deps
	@scripts/install-deps.sh fuzz
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DZIRVO_FUZZ=ON -DZIRVO_SANITIZE=ON -DZIRVO_TESTS=OFF
	cmake --build build-fuzz -j$(JOBS) --target $(FUZZ_TARGETS)
	scripts/run-fuzz.sh build-fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

install: build
	scripts/install-game.sh "$(BUILD)" "$(PREFIX)"

uninstall:
	scripts/uninstall-game.sh "$(BUILD)"

package: deps
	@scripts/install-deps.sh package
	$(AS_OWNER) cmake -S . -B build-package -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIRVO_TESTS=OFF
	$(AS_OWNER) cmake --build build-package -j$(JOBS)
	cd build-package && $(AS_OWNER) cpack

test-clean-machine:
	@scripts/install-deps.sh clean-machine
	scripts/test-clean-machine.sh "$(CURDIR)"

clean:
	rm -rf $(BUILD)
