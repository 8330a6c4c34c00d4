// The page's web storage for the developer panel, as indented JSON text. Cookie names and values
// are never read out, only whether the page has any. Storage of an opaque origin (a sandboxed
// frame, a data: page) throws on access and shows as empty.
(function () {
    function entries(area) {
        var out = {};
        try {
            var storage = window[area];
            for (var i = 0; i < storage.length; i++) {
                var key = storage.key(i);
                out[key] = storage.getItem(key);
            }
        } catch (e) {}
        return out;
    }

    var hasCookies = false;
    try {
        hasCookies = document.cookie !== '';
    } catch (e) {}
    return JSON.stringify({
        origin: location.origin,
        localStorage: entries('localStorage'),
        sessionStorage: entries('sessionStorage'),
        cookies: hasCookies ? '[cookie values hidden]' : ''
    }, null, 2);
})();
