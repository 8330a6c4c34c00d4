// The start of the document's markup for the developer panel: exactly the first characters of
// document.documentElement.outerHTML, ending between two nodes once there are about 32 K of them.
// Serialising a large document whole keeps the renderer busy for a good while; this walks only the
// nodes it needs, so the listing's first lines can be shown while the whole is on its way.
// Null when the document is not serialised as HTML (XML documents follow other rules).
(function () {
    var ENOUGH = 32768;
    var root = document.documentElement;
    if (!root || document.createElement('A').localName !== 'a') {
        return null;
    }
    // Start tags are read from shallow copies in a document without a window, where no custom
    // element's constructor runs and no picture or style sheet loads. The serialiser is the
    // engine's own, so attributes come out exactly as in the whole markup.
    var inert = document.implementation.createHTMLDocument('');
    // Elements whose markup is not their start tag, their children's markup and their end tag
    // (a template's content, raw text, a line feed the serialiser may put before the text of a pre
    // or textarea) are taken whole.
    var WHOLE = /^(template|script|style|xmp|iframe|noembed|noframes|plaintext|noscript|pre|textarea|listing)$/i;
    var ESCAPED = {'&': '&amp;', '<': '&lt;', '>': '&gt;', '\u00A0': '&nbsp;'};
    var pieces = [];
    var size = 0;

    function add(text) {
        pieces.push(text);
        size += text.length;
        return size < ENOUGH;
    }

    // The start and end tags of an element that is walked into; null for one taken whole, or
    // one without an end tag (a void element's children are never serialised).
    function tagsOf(element) {
        if (!element.firstElementChild || WHOLE.test(element.localName)) {
            return null;
        }
        var markup = inert.importNode(element, false).outerHTML;
        var name = /^<([^\s>\/]+)/.exec(markup);
        var end = name ? '</' + name[1] + '>' : '';
        // An attribute's name holds no `/` and its value is quoted, so a start tag never ends so.
        if (!end || markup.slice(-end.length) !== end) {
            return null;
        }
        return {start: markup.slice(0, -end.length), end: end};
    }

    // Adds the markup of `node` and what follows it, depth first, until there is enough; false
    // once there is (or at a node it cannot serialise).
    function walk(node) {
        switch (node.nodeType) {
        case Node.TEXT_NODE:
            return add(node.data.replace(/[&<>\u00A0]/g, function (c) { return ESCAPED[c]; }));
        case Node.COMMENT_NODE:
            return add('<!--' + node.data + '-->');
        case Node.ELEMENT_NODE:
            var tags = tagsOf(node);
            if (!tags) {
                return add(node.outerHTML);
            }
            if (!add(tags.start)) {
                return false;
            }
            for (var child = node.firstChild; child; child = child.nextSibling) {
                if (!walk(child)) {
                    return false;
                }
            }
            return add(tags.end);
        default:
            return false;
        }
    }

    try {
        walk(root);
    } catch (tooDeep) {
        // A document nested deeper than the script's stack: its listing waits for the whole.
        return null;
    }
    return pieces.join('');
})();
