# What names a release, for the Debian package and the Windows installer.
set(FERQUIL_HOMEPAGE https://github.com/tavolen/ferquil)
set(FERQUIL_PUBLISHER Tavolen)
# The date of the release named by PROJECT_VERSION; change the two together.
set(FERQUIL_RELEASE_DATE 2026-12-15)
string(SUBSTRING ${FERQUIL_RELEASE_DATE} 0 4 FERQUIL_COPYRIGHT_YEAR)
