// Filter lists compiled and asked about requests and pages: each rule form and option of the
// adblock syntax, the order of rules, exceptions and $important, registrable domains, and the
// same answers after a trip through the cache bytes.
#include "browser/filters/compiled_filters.h"

#include <QSet>
#include <QtTest>
#include <thread>

using namespace brindle;

namespace {

// compile() takes a span of lists, so the single text is wrapped in a string_view and handed over
// as a span of length one. The text dies when this helper returns while callers go on using the
// filters, so the compiled result must not point back into it.
CompiledFilters compileText(const QString& rules)
{
    const std::string text = rules.toStdString();
    const std::string_view list(text);
    return FilterEngine::compile(std::span(&list, 1));
}

// Sends the filters through toBytes() and fromBytes() so a test can ask the same question of the
// loaded copy. A refused cache ends the whole run through qFatal(), because QVERIFY leaves a
// function with a bare return and so cannot be used in one that returns a value.
CompiledFilters reloaded(const CompiledFilters& filters)
{
    auto loaded = CompiledFilters::fromBytes(filters.toBytes());
    if (!loaded) {
        qFatal("the cache of freshly compiled filters was refused");
    }
    // Moves the filters out of the local result; returning *loaded as it stands would ask for a
    // copy.
    return std::move(*loaded);
}

// Flattens a verdict into one word so that tables can hold it as text and a failed QCOMPARE prints
// something readable. The important flag is read for Block alone, so an Allow or NoMatch that
// carried it would still come out under its plain name.
QString verdictName(FilterVerdict verdict)
{
    // There is no default label, which lets the compiler's switch warning point here when a
    // decision is added. A value outside the three cases falls through to the null string below,
    // which equals none of the names the tables expect.
    switch (verdict.decision) {
    case FilterDecision::NoMatch:
        return QStringLiteral("none");
    case FilterDecision::Allow:
        return QStringLiteral("allow");
    case FilterDecision::Block:
        return verdict.important ? QStringLiteral("important") : QStringLiteral("block");
    }
    return {};
}

// Asks one question with plain strings. The type goes through filterResourceTypeFromName(), so
// tables use request names such as "main_frame" or "sub_frame", not the option names "document"
// and "subdocument". The UTF-8 copies of address and page are named locals, so they live until
// match() has returned.
QString verdictOf(const CompiledFilters& filters, const QString& url, const QString& page, const QString& type)
{
    const std::string u = url.toStdString();
    const std::string p = page.toStdString();
    return verdictName(filters.match({u, p, filterResourceTypeFromName(type.toStdString())}));
}

// The selectors of a sheet, one per entry (the tests' selectors hold no commas).
QSet<QString> selectorsOf(const QString& sheet)
{
    // A set drops order and repeats, so tests that use this helper say which selectors are hidden,
    // not where in the sheet they stand or how often.
    QSet<QString> selectors;
    // The declaration block serves as the separator: "a,b{display:none !important}\n" leaves
    // "a,b", which the inner loop turns into a and b. The empty piece after the last block is
    // skipped, so an empty sheet gives an empty set. A block written in any other way would stay
    // glued to its selector and fail the comparison.
    for (const QString& rule : sheet.split(QStringLiteral("{display:none !important}\n"), Qt::SkipEmptyParts)) {
        for (const QString& selector : rule.split(u',')) {
            selectors.insert(selector);
        }
    }
    return selectors;
}

const QString kPage = QStringLiteral("https://www.news.test/article.html");

} // namespace

// Qt Test runs each private slot as a test, and a slot named like another plus _data fills the
// table for it, with one run per row. The slots share no members: each compiles the filters it
// asks about, so they may run alone or in any order.
class TestFilterEngine : public QObject {
    Q_OBJECT

private slots:
    // Every row streams its values in the order of the columns below. Rows for a top-level load
    // use the type main_frame and an empty page, since no page asked for it; the other rows name
    // the page that makes the request.
    void requests_data()
    {
        // requests() fetches the columns by these names and types, so a change here has to be made
        // in its QFETCH lines too. String literals streamed into a row are stored as QString,
        // which is why the columns have that type.
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("verdict");

        // Address patterns and anchors.
        QTest::newRow("host rule") << "||ads.example.com^"
                                   << "https://ads.example.com/x.js" << kPage << "script"
                                   << "block";
        // The two bars let the name begin at any label of the host, here after "a.b.", and the
        // caret takes the slash that follows it.
        QTest::newRow("host rule, subdomain") << "||example.com^"
                                              << "https://a.b.example.com/" << kPage << "image"
                                              << "block";
        // The text "example.com" is there, but it starts in the middle of the label "badexample",
        // which is no label boundary.
        QTest::newRow("host rule, other host ending alike") << "||example.com^"
                                                            << "https://badexample.com/" << kPage << "image"
                                                            << "none";
        // "example.community" begins with "example.com", and the next character is an "m". The
        // caret refuses a letter, so the longer name is left alone.
        QTest::newRow("host rule, longer last label") << "||example.com^"
                                                      << "https://example.community/" << kPage << "image"
                                                      << "none";
        // Here "example.com" stands after "=" and ends the address, so both of its edges would
        // pass. It still fails, because two bars tie the name to the host.
        QTest::newRow("host rule, name in the query") << "||example.com^"
                                                      << "https://x.test/?u=example.com" << kPage << "image"
                                                      << "none";
        // The caret takes the colon before the port just as it takes a slash.
        QTest::newRow("host rule, port") << "||example.com^"
                                         << "https://example.com:8443/a" << kPage << "image"
                                         << "block";
        QTest::newRow("host and path") << "||example.com/ads/"
                                       << "https://cdn.example.com/ads/1.gif" << kPage << "image"
                                       << "block";
        // The path fits, so it is the label boundary alone that turns this address away.
        QTest::newRow("host and path, other host") << "||example.com/ads/"
                                                   << "https://notexample.com/ads/1.gif" << kPage << "image"
                                                   << "none";
        QTest::newRow("start anchor") << "|https://track."
                                      << "https://track.test/x" << kPage << "image"
                                      << "block";
        // The pattern's text does occur, after "?r=", but a single leading bar ties it to the very
        // first character of the address.
        QTest::newRow("start anchor, later in the address") << "|https://track."
                                                            << "https://a.test/?r=https://track.x" << kPage << "image"
                                                            << "none";
        QTest::newRow("end anchor") << ".swf|"
                                    << "https://x.test/movie.swf" << kPage << "object"
                                    << "block";
        // ".swf" is followed by "?x=1", and a closing bar accepts nothing after the pattern, not
        // even a query.
        QTest::newRow("end anchor, more after it") << ".swf|"
                                                   << "https://x.test/movie.swf?x=1" << kPage << "object"
                                                   << "none";
        // The star covers "foo" and the caret takes the question mark.
        QTest::newRow("wildcard") << "/banner/*/img^"
                                  << "https://x.test/banner/foo/img?x" << kPage << "image"
                                  << "block";
        // A star may cover nothing, yet "/banner/" has already used the slash in front of "img",
        // so the slash that "/img" needs is missing. A matcher that let the two pieces overlap
        // would wrongly block here.
        QTest::newRow("wildcard needs its fences") << "/banner/*/img^"
                                                   << "https://x.test/banner/img" << kPage << "image"
                                                   << "none";
        // A caret also accepts the end of the address, where there is no character left to take.
        QTest::newRow("separator at the end of the address") << "/ads.js^"
                                                             << "https://x.test/ads.js" << kPage << "script"
                                                             << "block";
        QTest::newRow("separator is no letter") << "/ads^"
                                                << "https://x.test/adsx" << kPage << "script"
                                                << "none";
        QTest::newRow("separator before the query") << "/ads^"
                                                    << "https://x.test/ads?x" << kPage << "script"
                                                    << "block";
        QTest::newRow("plain text anywhere") << "-advert-"
                                             << "https://x.test/a-advert-b.png" << kPage << "image"
                                             << "block";
        // Both sides mix their case differently, so folding only the rule or only the address
        // would not be enough.
        QTest::newRow("case folded") << "/BannerAd."
                                     << "https://x.test/banneRAD.gif" << kPage << "image"
                                     << "block";
        QTest::newRow("match-case, other case") << "/BannerAd.$match-case"
                                                << "https://x.test/bannerad.gif" << kPage << "image"
                                                << "none";
        QTest::newRow("match-case, same case") << "/BannerAd.$match-case"
                                               << "https://x.test/BannerAd.gif" << kPage << "image"
                                               << "block";
        // The hexadecimal part is 16 characters in lower case and 16 in upper case, 32 in all. The
        // class names only a-f, so the row passes only if regex rules ignore case too.
        QTest::newRow("regex") << "/\\/[0-9a-f]{32}\\/invoke\\.js/"
                               << "https://x.test/0123456789abcdef0123456789ABCDEF/invoke.js" << kPage << "script"
                               << "block";
        // Four hexadecimal digits stand where the pattern asks for 32.
        QTest::newRow("regex, no match") << "/\\/[0-9a-f]{32}\\/invoke\\.js/"
                                         << "https://x.test/0123/invoke.js" << kPage << "script"
                                         << "none";
        // The expression holds escaped slashes of its own, so the options start at the "$" after
        // the closing slash, not after the first slash found. The host has ten letters, which
        // meets the minimum of eight, and is third party to the page.
        QTest::newRow("regex with options") << "/^https?:\\/\\/[a-z]{8,}\\.xyz\\//$script,third-party"
                                            << "https://abcdefghij.xyz/a.js" << kPage << "script"
                                            << "block";
        QTest::newRow("regex with options, wrong type") << "/^https?:\\/\\/[a-z]{8,}\\.xyz\\//$script,third-party"
                                                        << "https://abcdefghij.xyz/a.png" << kPage << "image"
                                                        << "none";
        // This "$" sits inside the closing slash and is the regex's end anchor. Taking it for the
        // start of the options would cut the expression in two.
        QTest::newRow("regex ending in $") << "/\\/ad[0-9]+\\.js$/"
                                           << "https://x.test/ad12.js" << kPage << "script"
                                           << "block";
        QTest::newRow("regex ending in $, more after it") << "/\\/ad[0-9]+\\.js$/"
                                                          << "https://x.test/ad12.js?v=1" << kPage << "script"
                                                          << "none";
        QTest::newRow("websocket address") << "||ws.test^$websocket"
                                           << "wss://ws.test/socket" << kPage << "websocket"
                                           << "block";

        // Exceptions, $important, $badfilter.
        QTest::newRow("exception beats rule") << "||ads.test^\n@@||ads.test/allowed/"
                                              << "https://ads.test/allowed/x.js" << kPage << "script"
                                              << "allow";
        QTest::newRow("exception elsewhere") << "||ads.test^\n@@||ads.test/allowed/"
                                             << "https://ads.test/other.js" << kPage << "script"
                                             << "block";
        // An exception is reported only when there is a block to lift. With no blocking rule
        // matching, the answer is "none" and not "allow".
        QTest::newRow("exception alone") << "@@||ads.test^"
                                         << "https://ads.test/x.js" << kPage << "script"
                                         << "none";
        // The exception matches the same request, and without the option it would win as in the
        // rows above.
        QTest::newRow("important beats exception") << "||ads.test^$important\n@@||ads.test^"
                                                   << "https://ads.test/x.js" << kPage << "script"
                                                   << "important";
        // A document exception covers everything the page asks for, as a later row shows, but it
        // gives way to an important rule as well.
        QTest::newRow("important beats document exception") << "||ads.test^$important\n@@||news.test^$document"
                                                            << "https://ads.test/x.js" << kPage << "script"
                                                            << "important";
        // The cancelling line is matched to its target by pattern and options, leaving badfilter
        // itself out of the comparison.
        QTest::newRow("badfilter cancels") << "||ads.test^\n||ads.test^$badfilter"
                                           << "https://ads.test/x.js" << kPage << "script"
                                           << "none";
        // Options are compared by meaning, not as text: once badfilter is taken out, both lines
        // say script and third-party.
        QTest::newRow("badfilter, options in another order")
            << "||ads.test^$script,third-party\n||ads.test^$third-party,badfilter,script"
            << "https://ads.test/x.js" << kPage << "script"
            << "none";
        // The second line names the rule without options, which is a different rule from the one
        // limited to scripts, so nothing is cancelled.
        QTest::newRow("badfilter of another rule") << "||ads.test^$script\n||ads.test^$badfilter"
                                                   << "https://ads.test/x.js" << kPage << "script"
                                                   << "block";
        // The leading "@@" is part of what is compared. The exception goes and the blocking rule
        // with the same pattern stays; cancelling both would give "none".
        QTest::newRow("badfilter of an exception") << "||ads.test^\n@@||ads.test^\n@@||ads.test^$badfilter"
                                                   << "https://ads.test/x.js" << kPage << "script"
                                                   << "block";

        // Parties, by registrable domain.
        QTest::newRow("third-party, other site") << "||cdn.test^$third-party"
                                                 << "https://cdn.test/x.js" << kPage << "script"
                                                 << "block";
        QTest::newRow("third-party, same site") << "||cdn.test^$third-party"
                                                << "https://cdn.test/x.js"
                                                << "https://www.cdn.test/"
                                                << "script"
                                                << "none";
        // co.uk is a public suffix, so the registrable domain of both hosts is example.co.uk and
        // they are one site.
        QTest::newRow("third-party, sibling under co.uk") << "||a.example.co.uk^$third-party"
                                                          << "https://a.example.co.uk/x.js"
                                                          << "https://b.example.co.uk/"
                                                          << "script"
                                                          << "none";
        // Taking the last two labels as the site would give co.uk for both hosts and call them the
        // same. By registrable domain they are example.co.uk and example2.co.uk.
        QTest::newRow("third-party, other site under co.uk") << "||a.example.co.uk^$third-party"
                                                             << "https://a.example.co.uk/x.js"
                                                             << "https://example2.co.uk/"
                                                             << "script"
                                                             << "block";
        // github.io is listed as a suffix itself, so a.github.io and b.github.io are two sites.
        // The rule also uses the short name 3p in place of third-party.
        QTest::newRow("third-party, two sites on a private suffix") << "||a.github.io^$3p"
                                                                    << "https://a.github.io/x.js"
                                                                    << "https://b.github.io/"
                                                                    << "script"
                                                                    << "block";
        QTest::newRow("first-party only, same site") << "||a.example.co.uk^$~third-party"
                                                     << "https://a.example.co.uk/x.js"
                                                     << "https://b.example.co.uk/"
                                                     << "script"
                                                     << "block";
        QTest::newRow("first-party only, other site") << "||cdn.test^$~third-party"
                                                      << "https://cdn.test/x.js" << kPage << "script"
                                                      << "none";
        // With no page to compare against, a top-level load counts as first party to itself. The
        // document option is there so that the type fits and the party alone turns the rule away.
        QTest::newRow("top-level load is first party") << "||site.test^$third-party,document"
                                                       << "https://site.test/"
                                                       << ""
                                                       << "main_frame"
                                                       << "none";

        // Sites of the page.
        QTest::newRow("domain, listed site") << "/ad.png$domain=a.com|~b.a.com"
                                             << "https://x.test/ad.png"
                                             << "https://www.a.com/"
                                             << "image"
                                             << "block";
        // The page falls under both entries, a.com and ~b.a.com, and the exclusion wins.
        QTest::newRow("domain, excluded subdomain") << "/ad.png$domain=a.com|~b.a.com"
                                                    << "https://x.test/ad.png"
                                                    << "https://b.a.com/"
                                                    << "image"
                                                    << "none";
        // An exclusion reaches the subdomains below the name as an inclusion does.
        QTest::newRow("domain, below the excluded one") << "/ad.png$domain=a.com|~b.a.com"
                                                        << "https://x.test/ad.png"
                                                        << "https://x.b.a.com/"
                                                        << "image"
                                                        << "none";
        // One included site is enough to confine the rule: a page that no entry names gets
        // nothing.
        QTest::newRow("domain, other site") << "/ad.png$domain=a.com|~b.a.com"
                                            << "https://x.test/ad.png"
                                            << "https://other.com/"
                                            << "image"
                                            << "none";
        QTest::newRow("domain, only exclusions, excluded") << "/ad.png$domain=~a.com"
                                                           << "https://x.test/ad.png"
                                                           << "https://a.com/"
                                                           << "image"
                                                           << "none";
        // When a list holds exclusions alone, the rule applies everywhere else. Treating it like a
        // list with inclusions would leave the rule matching no page at all.
        QTest::newRow("domain, only exclusions, other") << "/ad.png$domain=~a.com"
                                                        << "https://x.test/ad.png"
                                                        << "https://other.com/"
                                                        << "image"
                                                        << "block";
        // The star matches every address, so type and page alone pick the requests. Such a rule
        // offers no piece of text or host by which it could be looked up.
        QTest::newRow("domain only, no pattern") << "*$script,domain=news.test"
                                                 << "https://any.test/x.js" << kPage << "script"
                                                 << "block";
        QTest::newRow("domain only, other page") << "*$script,domain=news.test"
                                                 << "https://any.test/x.js"
                                                 << "https://other.test/"
                                                 << "script"
                                                 << "none";
        // The page is empty, so the address being loaded stands in for it when the domain option
        // is checked.
        QTest::newRow("domain of a top-level load is its own") << "||site.test^$document,domain=site.test"
                                                               << "https://site.test/"
                                                               << ""
                                                               << "main_frame"
                                                               << "block";

        // Types, pages and pop-ups.
        QTest::newRow("type option, other type") << "||t.test^$script"
                                                 << "https://t.test/x.png" << kPage << "image"
                                                 << "none";
        QTest::newRow("negated type, that type") << "||t.test^$~image"
                                                 << "https://t.test/x.png" << kPage << "image"
                                                 << "none";
        // A negated type leaves the other kinds of subresource in place, of which a script is one.
        QTest::newRow("negated type, other type") << "||t.test^$~image"
                                                  << "https://t.test/x.js" << kPage << "script"
                                                  << "block";
        // A rule without a type option covers subresources only. Blocking a whole page takes an
        // explicit document option.
        QTest::newRow("plain rule leaves pages alone") << "||site.test^"
                                                       << "https://site.test/"
                                                       << ""
                                                       << "main_frame"
                                                       << "none";
        QTest::newRow("document rule blocks the page") << "||site.test^$document"
                                                       << "https://site.test/"
                                                       << ""
                                                       << "main_frame"
                                                       << "block";
        // On a blocking rule, document narrows the rule to top-level loads, so a script from the
        // same host passes.
        QTest::newRow("document rule leaves subresources") << "||site.test^$document"
                                                           << "https://site.test/x.js" << kPage << "script"
                                                           << "none";
        // On an exception, document is held against the page and not the address: the request goes
        // to ads.test, and it is allowed because news.test is the page asking.
        QTest::newRow("document exception allows its page's requests") << "||ads.test^\n@@||news.test^$document"
                                                                       << "https://ads.test/x.js" << kPage << "script"
                                                                       << "allow";
        QTest::newRow("document exception elsewhere") << "||ads.test^\n@@||news.test^$document"
                                                      << "https://ads.test/x.js"
                                                      << "https://other.test/"
                                                      << "script"
                                                      << "block";
        // generichide speaks about hidden elements alone; the cosmetic tests below show what it
        // does there. It must not be taken for an exception to requests.
        QTest::newRow("generichide exception allows no request") << "||ads.test^\n@@||news.test^$generichide"
                                                                 << "https://ads.test/x.js" << kPage << "script"
                                                                 << "block";
        QTest::newRow("popup rule, pop-up") << "||pop.test^$popup"
                                            << "https://pop.test/" << kPage << "popup"
                                            << "block";
        QTest::newRow("popup rule, script") << "||pop.test^$popup"
                                            << "https://pop.test/x.js" << kPage << "script"
                                            << "none";
        // Like top-level loads, pop-ups are touched only by rules that name them.
        QTest::newRow("plain rule leaves pop-ups") << "||pop.test^"
                                                   << "https://pop.test/" << kPage << "popup"
                                                   << "none";

        // Hosts files and comments.
        QTest::newRow("hosts line") << "0.0.0.0 hosts.test"
                                    << "https://sub.hosts.test/x" << kPage << "image"
                                    << "block";
        // Every name after the address becomes a host rule, and the text from "#" on is dropped.
        // The row asks about the second name, which a parser stopping after the first would miss.
        QTest::newRow("hosts line, second host and a note") << "127.0.0.1 a.test b.test # trackers"
                                                            << "https://b.test/x" << kPage << "image"
                                                            << "block";
        // Hosts files list the machine's own names beside the blocked ones, and a rule made from
        // such a line would cut off local pages.
        QTest::newRow("hosts line, local name") << "127.0.0.1 localhost"
                                                << "https://localhost/x" << kPage << "image"
                                                << "none";
        QTest::newRow("comment") << "! ||ads.test^"
                                 << "https://ads.test/x.js" << kPage << "script"
                                 << "none";
        // The bracketed header and the comment are passed over, and the rule after them still
        // counts.
        QTest::newRow("header and rule") << "[Adblock Plus 2.0]\n! Title: test\n||ads.test^"
                                         << "https://ads.test/x.js" << kPage << "script"
                                         << "block";

        // Rules with options the engine does not apply are not applied without them.
        QTest::newRow("redirect") << "||ads.test^$redirect=noop.js"
                                  << "https://ads.test/x.js" << kPage << "script"
                                  << "none";
        // Dropping the option but keeping the pattern would block every request to ads.test, where
        // the list only meant to strip a parameter from addresses.
        QTest::newRow("removeparam") << "||ads.test^$removeparam=utm"
                                     << "https://ads.test/x.js" << kPage << "script"
                                     << "none";
        QTest::newRow("entity domain") << "||ads.test^$domain=news.*"
                                       << "https://ads.test/x.js" << kPage << "script"
                                       << "none";
    }

    // Each row is asked twice, first of the freshly compiled filters and then of the copy loaded
    // from their bytes. If only the second comparison fails, the fault lies in writing or reading
    // the cache, not in parsing or matching.
    void requests()
    {
        QFETCH(QString, rules);
        QFETCH(QString, url);
        QFETCH(QString, page);
        QFETCH(QString, type);
        QFETCH(QString, verdict);
        const CompiledFilters filters = compileText(rules);
        QCOMPARE(verdictOf(filters, url, page, type), verdict);
        QCOMPARE(verdictOf(reloaded(filters), url, page, type), verdict);
    }

    // Each type option speaks about its own kind of request and no other.
    void typeOptions_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("requestType");
        // The list type is spelled out because nested braces give the loop no type to deduce. The
        // pairs are option name and request name, which differ for subdocument and document only.
        // The option doubles as the row's name.
        for (const auto& [option, type] :
             std::initializer_list<std::pair<const char*, const char*>>{{"script", "script"},
                                                                        {"image", "image"},
                                                                        {"stylesheet", "stylesheet"},
                                                                        {"xmlhttprequest", "xmlhttprequest"},
                                                                        {"subdocument", "sub_frame"},
                                                                        {"media", "media"},
                                                                        {"font", "font"},
                                                                        {"websocket", "websocket"},
                                                                        {"ping", "ping"},
                                                                        {"other", "other"},
                                                                        {"object", "object"},
                                                                        {"document", "main_frame"},
                                                                        {"popup", "popup"}}) {
            QTest::newRow(option) << option << type;
        }
    }

    // Each of the 13 options is asked about all 13 types, so one row checks a single "block" and
    // twelve "none". A new type has to be added to the table and to the list below, or its "block"
    // is never tested.
    void typeOptions()
    {
        QFETCH(QString, option);
        QFETCH(QString, requestType);
        const CompiledFilters filters = compileText("||t.test^$" + option);
        for (const char* type : {"script", "image", "stylesheet", "xmlhttprequest", "sub_frame", "media", "font",
                                 "websocket", "ping", "other", "object", "main_frame", "popup"}) {
            const QString expected = QLatin1String(type) == requestType ? "block" : "none";
            // The type is passed as the message because the row's name gives only the option;
            // without it a failure would not say which request type went wrong.
            QVERIFY2(verdictOf(filters, "https://t.test/x", kPage, type) == expected, type);
        }
    }

    // Each line is one the compiler has to give up as a whole. Applying the part it understands
    // would hide or block more than the list asked for, or put broken text into a style sheet.
    void skippedRules_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("scriptlet") << "example.com##+js(nobab)";
        QTest::newRow("generic scriptlet") << "##+js(set-constant, x, 1)";
        QTest::newRow("extended selector") << "example.com#?#div:has-text(Sponsored)";
        // The separator is the ordinary "##", so the selector itself has to be examined: :has-text
        // is no CSS, and a browser would not understand it.
        QTest::newRow("procedural in plain syntax") << "example.com##div:has-text(Sponsored)";
        QTest::newRow(":has") << "##div:has(> .ad)";
        QTest::newRow("style injection") << "example.com#$#body { overflow: auto !important; }";
        // Selectors are copied into a sheet, where braces would end the selector early and bring
        // in declarations of the list's own.
        QTest::newRow("declarations in a selector") << "##.ad{color:red}";
        // The quote is never closed. Selectors share a rule with others, and CSS discards a whole
        // rule when one selector in its list is invalid, so one such line would take its
        // neighbours along.
        QTest::newRow("unbalanced selector") << "##a[href=\"x]";
        QTest::newRow("html filter") << "example.com##^script:has-text(ad)";
        QTest::newRow("entity site") << "google.*##.ad";
        QTest::newRow("redirect") << "||a.test^$redirect=noop.js";
        QTest::newRow("csp") << "||a.test^$csp=script-src 'none'";
        // There is no pattern before the option, so dropping the option would leave a rule with
        // nothing to narrow it.
        QTest::newRow("removeparam") << "$removeparam=utm_source";
        QTest::newRow("unknown option") << "||a.test^$frobnicate";
        // The same option is accepted behind "@@", as the cosmetic tests show; on a blocking rule
        // it has nothing to act on.
        QTest::newRow("generichide on a blocking rule") << "||a.test^$generichide";
        QTest::newRow("important exception") << "@@||a.test^$important";
        // The open parenthesis makes the expression invalid, which has to be noticed while
        // compiling and must not stop the rest of the list.
        QTest::newRow("broken regex") << "/ad(s/";
        QTest::newRow("negated document") << "||a.test^$~document";
    }

    // A good rule follows the bad line, so the counts show two things: the bad line is counted
    // once as skipped and under no other heading, and parsing goes on after it.
    void skippedRules()
    {
        QFETCH(QString, line);
        const FilterListStats stats = compileText(line + "\n||kept.test^").stats();
        QCOMPARE(stats.skipped, 1);
        QCOMPARE(stats.networkRules, 1);
        QCOMPARE(stats.cosmeticRules, 0);
    }

    // The hidden column lists the selectors expected in the sheet for the page. They are compared
    // as sets, so their order in a row does not matter.
    void cosmetic_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("hidden");

        // The second selector carries brackets and quotes, which have to reach the sheet
        // unchanged.
        const QString generic = "##.ad-banner\n##div[id^=\"ad_\"]";
        QTest::newRow("generic") << generic << kPage << QStringList{".ad-banner", "div[id^=\"ad_\"]"};
        QTest::newRow("site rule") << "news.test##.promo" << kPage << QStringList{".promo"};
        QTest::newRow("site rule, other site") << "news.test##.promo"
                                               << "https://other.test/" << QStringList{};
        QTest::newRow("site rule, excluded subdomain") << "news.test,~sport.news.test##.promo"
                                                       << "https://sport.news.test/" << QStringList{};
        // A rule with exclusions alone is generic everywhere but on the named sites; the next row
        // is its other half.
        QTest::newRow("generic with an exclusion") << "~news.test##.ad" << kPage << QStringList{};
        QTest::newRow("generic with an exclusion, other site") << "~news.test##.ad"
                                                               << "https://other.test/" << QStringList{".ad"};
        // The exception takes away its own selector and leaves .box, so it does not switch off
        // hiding for the site.
        QTest::newRow("exception on the site") << "##.ad\n##.box\nnews.test#@#.ad" << kPage << QStringList{".box"};
        QTest::newRow("exception on another site") << "##.ad\nnews.test#@#.ad"
                                                   << "https://other.test/" << QStringList{".ad"};
        // Without a site the exception holds on all pages and removes the selector from generic
        // and site rules alike.
        QTest::newRow("exception everywhere") << "##.ad\nnews.test##.ad\n#@#.ad" << kPage << QStringList{};
        // The exception names a narrower site than the rule. It still applies, because the page is
        // under both; the next row asks from news.test, where only the rule does.
        QTest::newRow("exception of a site rule")
            << "news.test##.promo\nwww.news.test#@#.promo" << kPage << QStringList{};
        QTest::newRow("exception of a site rule, parent site") << "news.test##.promo\nwww.news.test#@#.promo"
                                                               << "https://news.test/" << QStringList{".promo"};
        // .ad2 goes as well as .ad: a rule that only excludes sites counts as generic. The rule
        // written for news.test stays.
        QTest::newRow("generichide") << "##.ad\n~x.test##.ad2\nnews.test##.promo\n@@||news.test^$generichide" << kPage
                                     << QStringList{".promo"};
        // elemhide also drops the site's own rules, which is the difference from generichide in
        // the row above.
        QTest::newRow("elemhide") << "##.ad\nnews.test##.promo\n@@||news.test^$elemhide" << kPage << QStringList{};
        QTest::newRow("document exception")
            << "##.ad\nnews.test##.promo\n@@||news.test^$document" << kPage << QStringList{};
        // The rule is reached through both names of the page's host and still gives the one
        // selector.
        QTest::newRow("rule naming two suffixes of the page")
            << "news.test,www.news.test##.promo" << kPage << QStringList{".promo"};
        QTest::newRow("skipped rules stay out")
            << "##.ad\nnews.test##+js(x)\nnews.test#?#.a:has-text(x)" << kPage << QStringList{".ad"};
    }

    // As in requests(), the loaded copy has to give the same sheet as the filters it was written
    // from.
    void cosmetic()
    {
        QFETCH(QString, rules);
        QFETCH(QString, page);
        QFETCH(QStringList, hidden);
        const CompiledFilters filters = compileText(rules);
        const QSet<QString> expected(hidden.begin(), hidden.end());
        QCOMPARE(selectorsOf(filters.cosmeticStyleSheet(page.toStdString())), expected);
        QCOMPARE(selectorsOf(reloaded(filters).cosmeticStyleSheet(page.toStdString())), expected);
    }

    // selectorsOf() cannot see how selectors are grouped, so the declaration blocks are counted as
    // well. The 600 selectors all differ, so none can be merged, and at most 256 share a rule.
    // Changing that limit changes the count expected here.
    void sheetGroupsSelectorsIntoRules()
    {
        QString rules;
        for (int i = 0; i < 600; ++i) {
            rules += QStringLiteral("##.ad-%1\n").arg(i);
        }
        const QString sheet = compileText(rules).cosmeticStyleSheet("https://x.test/");
        QCOMPARE(selectorsOf(sheet).size(), 600);
        QCOMPARE(sheet.count(QStringLiteral("{display:none !important}")), 3); // 256 + 256 + 88
    }

    // Rules from separate lists end up in one set: the exception in the second list lifts a block
    // that comes from the first. The second question shows that the block still holds outside
    // /ok/.
    void listsMeet()
    {
        const std::array<std::string_view, 2> lists = {"||ads.test^\n", "@@||ads.test/ok/\n"};
        const CompiledFilters filters = FilterEngine::compile(lists);
        QCOMPARE(verdictOf(filters, "https://ads.test/ok/a.js", kPage, "script"), QStringLiteral("allow"));
        QCOMPARE(verdictOf(filters, "https://ads.test/a.js", kPage, "script"), QStringLiteral("block"));
    }

    // The interceptor asks from the engine's threads while pages ask from the interface's: each
    // thread's answers are those of a single thread alone.
    void threadsAskAtOnce()
    {
        // Adjacent literals join into one text, so the line break before the closing quote is what
        // keeps the regex and the banner rule apart. The rules mix host, regex, wildcard, party
        // and domain checks, so the lookups take different ways through the filters.
        const CompiledFilters filters = compileText("||ads.test^$third-party\n@@||ads.test/ok/\n/\\/ad[0-9]+\\.js/\n"
                                                    "/banner/*/img^$domain=a.com|~b.a.com\n||pop.test^$popup");
        std::vector<std::string> urls;
        for (int i = 0; i < 400; ++i) {
            urls.push_back(QStringLiteral("https://%1.test/%2/banner/x%3/img?ad%4.js")
                               .arg(i % 3 ? "ads" : "www.a")
                               .arg(i % 5 ? "ok" : "no")
                               .arg(i)
                               .arg(i % 7)
                               .toStdString());
        }
        const std::array<std::string, 3> pages = {"https://www.a.com/", "https://b.a.com/", "https://ads.test/"};
        // Everything captured is only read, and the answers go into a vector local to the call, so
        // the filters are the one thing under test that the threads share.
        const auto answers = [&] {
            std::vector<QString> out;
            for (std::size_t i = 0; i < urls.size(); ++i) {
                out.push_back(verdictName(filters.match({urls[i], pages[i % 3], FilterResourceType::Image})));
            }
            return out;
        };
        const std::vector<QString> alone = answers();
        // Guards the test itself: if all the addresses got one and the same verdict, comparing the
        // threads' answers would prove little.
        QCOMPARE(QSet<QString>(alone.begin(), alone.end()).size(), 3); // blocked, allowed and untouched
        // One slot per thread, in an array that is never resized, so the references held by the
        // threads stay valid and no two threads write to the same vector.
        std::array<std::vector<QString>, 4> together;
        std::vector<std::thread> threads;
        for (auto& result : together) {
            threads.emplace_back([&] {
                // Twenty rounds over 400 addresses make 8000 lookups per thread, which keeps the
                // four of them running side by side for a while.
                for (int round = 0; round < 20; ++round) {
                    result = answers();
                }
            });
        }
        // All threads are joined before anything is compared. QCOMPARE returns from the slot when
        // it fails, and destroying a thread that is still joinable would end the program; the join
        // also makes the results safe to read here.
        for (std::thread& thread : threads) {
            thread.join();
        }
        for (const auto& result : together) {
            QCOMPARE(result, alone);
        }
    }

    // Default-built filters and filters compiled from a list without rules have to behave alike:
    // empty, with no verdict and no sheet. Callers can therefore ask before any list is loaded.
    void noListsDecideNothing()
    {
        for (const CompiledFilters& filters : {CompiledFilters(), compileText("! only a comment\n")}) {
            QVERIFY(filters.isEmpty());
            QCOMPARE(verdictOf(filters, "https://doubleclick.net/ad.js", kPage, "script"), QStringLiteral("none"));
            QVERIFY(filters.cosmeticStyleSheet(kPage.toStdString()).isEmpty());
        }
    }

    void cacheRefusesWhatItDidNotWrite()
    {
        // The list holds one rule of each sort, a block, an exception, a regex, a site selector
        // and a generic one, so the bytes cut short below contain data for all of them.
        const CompiledFilters filters =
            compileText("||ads.test^\n@@||ads.test/ok/\n/ad[0-9]/\nnews.test##.promo\n##.ad");
        const std::vector<std::byte> bytes = filters.toBytes();
        QCOMPARE(reloaded(filters).stats(), filters.stats());
        // Tries every proper prefix, from no bytes at all to one byte short of the whole, so a cut
        // at any point has to be noticed. The length goes into the message to show which cut was
        // accepted.
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            QVERIFY2(!CompiledFilters::fromBytes(std::span(bytes.data(), size)), qPrintable(QString::number(size)));
        }
        std::vector<std::byte> longer = bytes;
        // One byte too many has to be refused as well, so a reader that stops once it has all it
        // needs is not enough; it must also check that nothing is left over.
        longer.push_back(std::byte{0});
        QVERIFY(!CompiledFilters::fromBytes(longer));
        std::vector<std::byte> otherVersion = bytes;
        // Only this byte changes, so a refusal comes from the version and not from the length. The
        // row of checks relies on 0x7f differing from the byte that toBytes() writes there.
        otherVersion[4] = std::byte{0x7f}; // the version follows the four magic bytes
        QVERIFY(!CompiledFilters::fromBytes(otherVersion));
    }
};

// Supplies a main() with a QCoreApplication and no GUI, so the tests run without a display. The
// .moc file is included afterwards because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_GUILESS_MAIN(TestFilterEngine)
#include "test_filter_engine.moc"
