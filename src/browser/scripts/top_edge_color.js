// The colour of the top of the page, for the phone layout's status area: the page's declared
// theme colour, else the background of its header, its root or its body. Null when none is set.
(function () {
    function usable(value) {
        if (value == null) {
            return null;
        }
        var text = String(value).trim();
        if (text === '' || text === 'transparent' || text === 'rgba(0, 0, 0, 0)') {
            return null;
        }
        return text;
    }

    function background(el) {
        return el ? getComputedStyle(el).backgroundColor : null;
    }

    try {
        var meta = document.querySelector('meta[name="theme-color"]');
        var candidates = [
            function () { return meta ? meta.getAttribute('content') : null; },
            function () { return background(document.querySelector('header, #header, .header, nav, #nav')); },
            function () { return background(document.documentElement); },
            function () { return background(document.body); }
        ];
        for (var i = 0; i < candidates.length; i++) {
            var colour = usable(candidates[i]());
            if (colour) {
                return colour;
            }
        }
    } catch (e) {}
    return null;
})();
