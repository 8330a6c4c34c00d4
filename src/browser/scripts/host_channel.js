// The page-to-host call function of Brindle's own scripts: window.brindleHost.callHandler(name,
// ...args) sends the arguments to the host handler of that name and gives a promise of its
// answer. It lives in the browser's isolated script world, so the page's own scripts never see it.
// qwebchannel.js is prepended to this file when it is injected.
(function () {
    if (window.brindleHost) {
        return;
    }
    var pending = [];
    var host = null;
    window.brindleHost = {
        callHandler: function (name) {
            var args = Array.prototype.slice.call(arguments, 1);
            return new Promise(function (resolve) {
                var send = function () { host.callHandler(name, args, resolve); };
                if (host) {
                    send();
                } else {
                    pending.push(send);
                }
            });
        }
    };
    try {
        new QWebChannel(qt.webChannelTransport, function (channel) {
            host = channel.objects.brindleHost;
            pending.splice(0).forEach(function (send) { send(); });
        });
    } catch (e) {
        // No channel in this frame: calls stay pending and the page is unaffected.
    }
})();
