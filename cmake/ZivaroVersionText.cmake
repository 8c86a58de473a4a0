# The version as users see it: major, a point, then minor and revision run
# together ("5.30" for 5.3.0), as in the window's caption.
set(ZIVARO_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}${PROJECT_VERSION_PATCH}")
