// The element tree of the page for the developer panel, as indented JSON text. Bounded so that a
// huge page still gives a readable answer: nodes deeper than 10 levels, children after the 80th,
// text after 240 characters and classes after the 8th are left out. Comments and other nodes
// that are neither elements nor text are skipped, as are text nodes of white space only.
(function () {
    var MAX_DEPTH = 10;
    var MAX_CHILDREN = 80;
    var MAX_TEXT = 240;
    var MAX_CLASSES = 8;

    function walk(node, depth) {
        if (depth > MAX_DEPTH) {
            return null;
        }
        if (node.nodeType === Node.TEXT_NODE) {
            var text = (node.textContent || '').trim();
            return text ? {type: 'text', text: text.slice(0, MAX_TEXT)} : null;
        }
        if (node.nodeType !== Node.ELEMENT_NODE) {
            return null;
        }
        var children = [];
        for (var child = node.firstChild; child && children.length < MAX_CHILDREN; child = child.nextSibling) {
            var walked = walk(child, depth + 1);
            if (walked) {
                children.push(walked);
            }
        }
        return {
            type: 'element',
            tag: String(node.tagName).toLowerCase(),
            id: node.id || null,
            classes: Array.prototype.slice.call(node.classList || [], 0, MAX_CLASSES),
            children: children
        };
    }

    return JSON.stringify(document.documentElement ? walk(document.documentElement, 0) : null, null, 2);
})();
