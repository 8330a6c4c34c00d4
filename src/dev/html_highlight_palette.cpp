#include "html_highlight_palette.h"

#include "core/theme/color_util.h"

namespace brindle {
namespace {

using P = HtmlHighlightPalette;

constexpr ColorRole<P> kRoles[] = {
    {&P::text, {0x28313D}, {0xF2EDF6}},           {&P::punctuation, {0x8A94A6}, {0x8B9099}},
    {&P::tagName, {0x5B7CDA}, {0xB7C7FF}},        {&P::attributeName, {0x3D9B78}, {0x9ED9C0}},
    {&P::attributeValue, {0xC45D8A}, {0xF0C2D6}}, {&P::comment, {0x8B95A5}, {0x7A808A}},
    {&P::doctype, {0x7A63C7}, {0xC9B8F0}},        {&P::lineNumber, {0x9AA3B2}, {0x6C727C}},
};

HtmlHighlightPalette make(bool dark)
{
    HtmlHighlightPalette palette;
    applyRoles(palette, kRoles, dark);
    return palette;
}

} // namespace

const HtmlHighlightPalette& HtmlHighlightPalette::light()
{
    static const HtmlHighlightPalette palette = make(false);
    return palette;
}

const HtmlHighlightPalette& HtmlHighlightPalette::dark()
{
    static const HtmlHighlightPalette palette = make(true);
    return palette;
}

} // namespace brindle
