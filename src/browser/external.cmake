# Hand-off of links that are not web pages to other applications (pure resolution only).
target_sources(brindle_core PRIVATE
  browser/external_navigation.h
  browser/external_navigation.cpp
)
