# The one place the product's version, its release date and its home page are written. The
# desktop build, the web build (its own CMake project) and every generated text take them from
# here: the program's title and reports, the About text, the manual pages, the AppStream data,
# the package and its copyright file, and the web page.
set(TAVRIX_VERSION 1.5)
set(TAVRIX_RELEASE_DATE 2026-12-13)  # ISO date of this version's release
# The maker's home page, written as the program's reports and window link to it.
set(TAVRIX_HOMEPAGE http://www.tavrix.example/)
