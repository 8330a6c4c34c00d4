# Ad blocking: host lists, rules and the address test in brindle_core; the page script and the
# request interceptor in brindle_web.
target_sources(brindle_core PRIVATE
  browser/ad_block.h
  browser/ad_block.cpp
  browser/ad_block_host_set.h
  browser/ad_block_host_set.cpp
)
target_sources(brindle_web PRIVATE
  browser/ad_block_script.h
  browser/ad_block_script.cpp
  browser/ad_block_interceptor.h
  browser/ad_block_interceptor.cpp
)
qt_add_resources(brindle_web brindle_adblock_script
  PREFIX "/scripts"
  BASE ${CMAKE_CURRENT_SOURCE_DIR}/browser/scripts
  FILES browser/scripts/ad_block.js
)
