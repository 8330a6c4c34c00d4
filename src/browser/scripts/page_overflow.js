// How far the page can scroll vertically, in CSS pixels.
(function () {
    try {
        var root = document.scrollingElement || document.documentElement;
        var body = document.body;
        var content = Math.max(root ? root.scrollHeight : 0, body ? body.scrollHeight : 0, root ? root.offsetHeight : 0);
        var viewport = window.innerHeight || (root ? root.clientHeight : 0) || 0;
        return String(Math.max(0, content - viewport));
    } catch (e) {
        return null;
    }
})();
