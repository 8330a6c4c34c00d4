#include "l10n_lookup_scan.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace brindle::test {

namespace {

const QString kSourceDir = QStringLiteral(BRINDLE_SOURCE_DIR);

QString contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList filesUnder(const QString& folder, const QStringList& patterns)
{
    QStringList files;
    QDirIterator it(kSourceDir + u'/' + folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files.append(it.next());
    }
    files.sort();
    return files;
}

// The position of the quote that closes the string literal opening at `open`.
qsizetype closingQuote(const QString& text, qsizetype open)
{
    qsizetype i = open + 1;
    for (; i < text.size() && text.at(i) != text.at(open); ++i) {
        if (text.at(i) == u'\\') {
            ++i;
        }
    }
    return i;
}

// The position just past the bracket that closes the one at `open`, skipping string literals
// and line comments; -1 when it is not closed.
qsizetype closingBracket(const QString& text, qsizetype open)
{
    if (open < 0) {
        return -1;
    }
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"' || c == u'\'') {
            i = closingQuote(text, i);
        } else if (c == u'/' && text.mid(i, 2) == QLatin1String("//")) {
            i = text.indexOf(u'\n', i);
            if (i < 0) {
                return -1;
            }
        } else if (c == u'(' || c == u'[' || c == u'{') {
            ++depth;
        } else if ((c == u')' || c == u']' || c == u'}') && --depth == 0) {
            return i + 1;
        }
    }
    return -1;
}

// The top-level arguments of the call whose opening parenthesis is at `open`, trimmed.
QStringList callArguments(const QString& text, qsizetype open)
{
    const qsizetype end = closingBracket(text, open);
    if (end < 0) {
        return {};
    }
    QStringList arguments;
    qsizetype start = open + 1;
    for (qsizetype i = start; i < end - 1; ++i) {
        const QChar c = text.at(i);
        if (c == u'"' || c == u'\'') {
            i = closingQuote(text, i);
        } else if (c == u'(' || c == u'[' || c == u'{') {
            i = closingBracket(text, i) - 1;
        } else if (c == u',') {
            arguments.append(text.mid(start, i - start).trimmed());
            start = i + 1;
        }
    }
    arguments.append(text.mid(start, end - 1 - start).trimmed());
    return arguments;
}

QStringList literalsIn(const QString& text)
{
    // A double- or single-quoted literal, escapes included.
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\"|'((?:[^'\\\\]|\\\\.)*)'"));
    QStringList found;
    for (const QRegularExpressionMatch& match : literal.globalMatch(text)) {
        found.append(match.captured(1).isNull() ? match.captured(2) : match.captured(1));
    }
    return found;
}

// The body, braces included, of the function whose parameter list opens at `open`; empty when
// there is none.
QString bodyAfter(const QString& text, qsizetype open)
{
    const qsizetype afterParameters = closingBracket(text, open);
    const qsizetype brace = afterParameters < 0 ? -1 : text.indexOf(u'{', afterParameters);
    const qsizetype end = closingBracket(text, brace);
    return end < 0 ? QString() : text.mid(brace, end - brace);
}

QString lineOf(const QString& file, const QString& text, qsizetype at)
{
    return file + u':' + QString::number(QStringView(text).left(at).count(u'\n') + 1);
}

bool isDefinition(const QString& text, qsizetype nameStart)
{
    return QStringView(text).left(nameStart).trimmed().endsWith(u"function");
}

enum class Lookup { Text, Count };

Lookup kindOf(QStringView method) { return method == u"t" ? Lookup::Text : Lookup::Count; }

class SourceScan {
public:
    SourceScan()
    {
        for (const QString& path : filesUnder(QStringLiteral("src"), {QStringLiteral("*.cpp")})) {
            m_cpp.append({QDir(kSourceDir).relativeFilePath(path), contents(path)});
        }
        for (const auto& [file, text] : m_cpp) {
            scanCpp(file, text);
        }
        for (const QString& path : filesUnder(QStringLiteral("qml"), {QStringLiteral("*.qml")})) {
            scanQml(QDir(kSourceDir).relativeFilePath(path), contents(path));
        }
    }

    const L10nLookups& lookups() const { return m_lookups; }

private:
    void add(Lookup kind, const QString& key)
    {
        (kind == Lookup::Text ? m_lookups.texts : m_lookups.counts).insert(key);
    }

    // Keys a function returns as literals: a QML function of the same file, else a C++ one.
    QStringList returnedKeys(const QString& qml, const QString& function) const
    {
        static const QRegularExpression qmlReturn(QStringLiteral(R"re(\breturn\s+"([^"]*)")re"));
        static const QRegularExpression cppReturn(QStringLiteral(R"re(\breturn\s+QStringLiteral\("([^"]*)"\))re"));
        const QString name = QRegularExpression::escape(function);
        const QRegularExpressionMatch inQml =
            QRegularExpression(QStringLiteral(R"(\bfunction\s+%1\s*\()").arg(name)).match(qml);
        QString body = inQml.hasMatch() ? bodyAfter(qml, inQml.capturedEnd() - 1) : QString();
        const QRegularExpression* returns = &qmlReturn;
        const QRegularExpression cppDefinition(QStringLiteral(R"(::%1\()").arg(name));
        for (qsizetype i = 0; body.isEmpty() && i < m_cpp.size(); ++i) {
            const QRegularExpressionMatch inCpp = cppDefinition.match(m_cpp.at(i).second);
            body = inCpp.hasMatch() ? bodyAfter(m_cpp.at(i).second, inCpp.capturedEnd() - 1) : QString();
            returns = &cppReturn;
        }
        QStringList keys;
        for (const QRegularExpressionMatch& match : returns->globalMatch(body)) {
            keys.append(match.captured(1));
        }
        return keys;
    }

    // The key argument of one lookup: its literals, else the keys the function it calls returns.
    void resolve(Lookup kind, const QString& argument, const QString& qml, const QString& where)
    {
        static const QRegularExpression call(QStringLiteral(R"(^(?:[\w.]+\.)?(\w+)\s*\()"));
        QStringList keys = literalsIn(argument);
        if (const QRegularExpressionMatch match = call.match(argument); keys.isEmpty() && match.hasMatch()) {
            keys = returnedKeys(qml, match.captured(1));
        }
        if (keys.isEmpty()) {
            m_lookups.unresolved.append(where + QStringLiteral(": ") + argument);
        }
        for (const QString& key : keys) {
            add(kind, key);
        }
    }

    void scanQml(const QString& file, const QString& text)
    {
        static const QRegularExpression lookupCall(QStringLiteral(R"((?<![\w$])(?:[\w.]*\.)?(t|plural)\()"));
        static const QRegularExpression function(QStringLiteral(R"(\bfunction\s+(\w+)\s*\()"));

        // Helpers that hand one of their parameters on as the key ("function entry(icon, key,
        // ...) { return {label: l10n.t(key, english), ...} }"): their own lookup is no key, their
        // callers' argument is.
        struct Forwarder {
            QString name;
            qsizetype keyIndex;
            Lookup kind;
        };
        QList<Forwarder> forwarders;
        QSet<qsizetype> forwardingLookups;
        for (const QRegularExpressionMatch& match : function.globalMatch(text)) {
            const QStringList parameters = callArguments(text, match.capturedEnd() - 1);
            const QString body = bodyAfter(text, match.capturedEnd() - 1);
            const qsizetype bodyStart = text.indexOf(body, match.capturedEnd());
            for (const QRegularExpressionMatch& inner : lookupCall.globalMatch(body)) {
                const qsizetype index = parameters.indexOf(callArguments(body, inner.capturedEnd() - 1).value(0));
                if (index >= 0) {
                    forwarders.append({match.captured(1), index, kindOf(inner.capturedView(1))});
                    forwardingLookups.insert(bodyStart + inner.capturedStart());
                }
            }
        }

        for (const QRegularExpressionMatch& match : lookupCall.globalMatch(text)) {
            if (!forwardingLookups.contains(match.capturedStart()) && !isDefinition(text, match.capturedStart())) {
                resolve(kindOf(match.capturedView(1)), callArguments(text, match.capturedEnd() - 1).value(0), text,
                        lineOf(file, text, match.capturedStart()));
            }
        }
        for (const Forwarder& forwarder : forwarders) {
            const QRegularExpression use(QStringLiteral(R"((?<![\w$])(?:[\w.]*\.)?%1\()").arg(forwarder.name));
            for (const QRegularExpressionMatch& match : use.globalMatch(text)) {
                if (!forwardingLookups.contains(match.capturedStart()) && !isDefinition(text, match.capturedStart())) {
                    resolve(forwarder.kind, callArguments(text, match.capturedEnd() - 1).value(forwarder.keyIndex),
                            text, lineOf(file, text, match.capturedStart()));
                }
            }
        }
    }

    // In C++ every lookup names its key as a literal; one that does not is reported.
    void scanCpp(const QString& file, const QString& text)
    {
        static const QRegularExpression lookup(QStringLiteral(R"([.>](t|plural)\()"));
        static const QRegularExpression literalKey(QStringLiteral(R"re(^QStringLiteral\("([^"]*)"\)$)re"));
        if (file.endsWith(QLatin1String("core/l10n_bundle.cpp"))) {
            return;
        }
        for (const QRegularExpressionMatch& match : lookup.globalMatch(text)) {
            const QString key = callArguments(text, match.capturedEnd() - 1).value(0);
            if (const QRegularExpressionMatch literal = literalKey.match(key); literal.hasMatch()) {
                add(kindOf(match.capturedView(1)), literal.captured(1));
            } else {
                m_lookups.unresolved.append(lineOf(file, text, match.capturedStart()) + QStringLiteral(": ") + key);
            }
        }
    }

    QList<std::pair<QString, QString>> m_cpp; // (file, text)
    L10nLookups m_lookups;
};

} // namespace

const L10nLookups& scannedL10nLookups()
{
    static const SourceScan scan;
    return scan.lookups();
}

QStringList filesInSourceTree(const QString& folder, const QStringList& patterns)
{
    return filesUnder(folder, patterns);
}

} // namespace brindle::test
