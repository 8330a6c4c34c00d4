brindle_add_test(test_ad_block SOURCES browser/test_ad_block.cpp LIBS brindle_core)

brindle_add_test(test_ad_block_page SOURCES browser/test_ad_block_page.cpp LIBS brindle_web brindle_web_test_support)
target_compile_definitions(test_ad_block_page PRIVATE
  BRINDLE_ADBLOCK_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/adblock")

brindle_add_test(test_ad_block_interceptor SOURCES browser/test_ad_block_interceptor.cpp
  LIBS brindle_web brindle_web_test_support)
