# Shared by run.sh and test.sh: the packages that building the program needs, and its
# Debian package (cpack's dpkg-shlibdeps from dpkg-dev, which looks at files with file).
BUILD_PACKAGES=(
    build-essential cmake
    qt6-base-dev qt6-translations-l10n libgl-dev
    fonts-liberation fonts-dejavu-core
    dpkg-dev file
)
ROOT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"
