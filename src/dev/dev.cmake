# Developer tools: the HTML pretty-printer and highlighter (pure functions on strings).
target_sources(brindle_core PRIVATE
  dev/html_pretty_print.h
  dev/html_pretty_print.cpp
  dev/html_highlight_palette.h
  dev/html_highlight_palette.cpp
  dev/html_highlight.h
  dev/html_highlight.cpp
  dev/internal/html_tokenizer.h
  dev/internal/html_tokenizer.cpp
)
