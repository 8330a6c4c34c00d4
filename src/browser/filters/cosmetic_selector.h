#pragma once

#include <string_view>

namespace brindle::filter_syntax {

// True for a selector that can go into a style sheet beside others: standard CSS the web
// engine understands, with balanced brackets and quotes, and nothing that could end its rule or
// open a new one ("{", "}", ";", "/*"). Scriptlets ("+js(...)"), HTML filters ("^...") and the
// procedural pseudo-classes of extended syntax (":has-text()", ":-abp-has()", ":upward()", ...)
// are refused, and so is ":has()", which this engine's CSS does not know yet: one selector it
// cannot parse would drop every selector of the same rule.
bool isPlainSelector(std::string_view selector);

} // namespace brindle::filter_syntax
