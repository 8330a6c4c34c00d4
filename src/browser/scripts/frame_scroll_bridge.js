// Reports scrolling inside same-origin frames, which the web view's own scroll position misses.
(function () {
    try {
        if (window.__veskChromeScrollBridge) {
            return;
        }
        window.__veskChromeScrollBridge = true;

        function wire(win) {
            var last = win.scrollY || 0;
            win.addEventListener('scroll', function () {
                try {
                    var y = win.scrollY || 0;
                    var dy = y - last;
                    last = y;
                    if (Math.abs(dy) < 3) {
                        return;
                    }
                    if (window.brindleHost) {
                        window.brindleHost.callHandler('brindleBrowserChromeScroll', dy);
                    }
                } catch (e) {}
            }, {passive: true});
        }

        function scan() {
            var frames = document.getElementsByTagName('iframe');
            for (var i = 0; i < frames.length; i++) {
                try {
                    var win = frames[i].contentWindow;
                    if (!win || win.__veskChromeScrollWired) {
                        continue;
                    }
                    win.__veskChromeScrollWired = true;
                    wire(win);
                } catch (e) {
                    // A frame of another origin: out of reach, and not ours to follow.
                }
            }
        }

        scan();
        new MutationObserver(scan).observe(document.documentElement, {childList: true, subtree: true});
    } catch (e) {}
})();
