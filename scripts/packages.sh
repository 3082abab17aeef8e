# Installs the Debian packages that the scripts need and that are missing,
# with sudo when not run as root. Sourced, not run. A script that needs more
# calls install_missing_packages with its own list after sourcing this.

install_missing_packages() {
  local missing=() package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  if ((${#missing[@]})); then
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-dejavu-core
          # the X protocol: the program asks the window manager for its
          # frames' decorations; the start-up benchmark watches the windows
          libxcb1-dev
          # the start-up benchmark's virtual X display and session bus
          xvfb dbus-daemon
          # the sanitized tests and the fuzz targets: clang with its sanitizer
          # and libFuzzer runtimes, and the symbolizer that names the frames of
          # a report (leak suppressions match those names)
          clang-14 libclang-rt-14-dev llvm-14)
install_missing_packages "${packages[@]}"
