# Media capture: decoding, picking and cookie rules (pure), the extraction script in a real page,
# and deep-link resolution against a loopback server.
brindle_add_test(test_page_media_json SOURCES browser/media/test_page_media_json.cpp LIBS brindle_core)
brindle_add_test(test_deep_link_pick SOURCES browser/media/test_deep_link_pick.cpp LIBS brindle_core)
brindle_add_test(test_cookie_set SOURCES browser/media/test_cookie_set.cpp LIBS brindle_core)

brindle_add_test(test_page_media_extractor
  SOURCES browser/media/test_page_media_extractor.cpp
  LIBS brindle_web brindle_web_test_support)
qt_add_resources(test_page_media_extractor media_fixtures
  PREFIX "/media"
  BASE ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/media
  FILES
    fixtures/media/srcset.html
    fixtures/media/lazy.html
    fixtures/media/og_merge.html
    fixtures/media/deep_links.html
    fixtures/media/videos.html
    fixtures/media/tampered.html
    fixtures/media/no_media.html)

brindle_add_test(test_deep_link_collector
  SOURCES browser/media/test_deep_link_collector.cpp
  LIBS brindle_web brindle_web_test_support)
