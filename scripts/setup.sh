# Shared set-up of ./run and ./test: installs the Debian packages that are
# missing, then configures and builds into build/. Sourced, not run.

source scripts/packages.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel
