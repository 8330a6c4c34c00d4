# Media capture: the page media extractor and deep-link image resolution.
# Pure parts (records, decoding, picking, cookie rules) go to brindle_core so tests, fuzzing and
# benchmarks link them without the web engine; page and network parts go to brindle_web.
find_package(QCoro6 REQUIRED COMPONENTS Core Network)

target_sources(brindle_core PRIVATE
  browser/media/page_media_item.cpp
  browser/media/page_media_json.cpp
  browser/media/deep_link_pick.cpp
  browser/media/deep_link_selection.cpp
  browser/media/cookie_set.cpp
)

target_sources(brindle_web PRIVATE
  browser/media/page_media_extractor.cpp
  browser/media/deep_link_collector.cpp
  browser/media/web_engine_cookie_mirror.cpp
)
target_link_libraries(brindle_web PUBLIC QCoro6::Core QCoro6::Network)

qt_add_resources(brindle_web brindle_media_scripts
  PREFIX "/scripts"
  BASE ${CMAKE_CURRENT_SOURCE_DIR}/browser/scripts
  FILES browser/scripts/media_extractor.js)
