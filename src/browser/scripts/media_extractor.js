// Lists the images and videos of the document as one JSON text: {"images": [...], "videos": [...]}.
// Reads the live document (lazy-loading attributes, srcset sets, picture sources, social preview
// tags, links to media files) and changes nothing in it. The walker is defined once per document
// under its window global and run afresh on every call; any failure answers null.
(function () {
  'use strict';
  try {
    if (typeof window.__brindleMediaExtractor !== 'function') {
      window.__brindleMediaExtractor = function () {
        var WEB_SCHEME = /^https?:/i;
        var IMAGE_FILE = /\.(jpe?g|png|webp|gif|avif|bmp)(\?|#|$)/i;
        var VIDEO_FILE = /\.(mp4|webm|mov|m4v|mkv)(\?|#|$)/i;
        var VIDEO_SOURCE_FILE = /\.(mp4|webm|mov|m4v)(\?|#|$)/i;
        var MEDIA_FILE = /\.(jpe?g|png|webp|gif|avif|bmp|mp4|webm|mov|m4v|mkv)(\?|#|$)/i;
        var LINK_LABEL_LENGTH = 40;

        function abs(u) {
          if (!u) return null;
          try {
            return new URL(u, document.baseURI).href;
          } catch (e) {
            return null;
          }
        }

        function parseSrcset(ss) {
          if (!ss) return [];
          var candidates = [];
          ss.split(',').forEach(function (piece) {
            var tokens = piece.trim().split(/\s+/);
            var url = tokens[0] || '';
            var descriptor = tokens[1] || '';
            var n = 0;
            var isWidth = false;
            var m = descriptor.match(/([\d.]+)w/i);
            if (m) {
              n = parseFloat(m[1]);
              isWidth = true;
            } else if ((m = descriptor.match(/([\d.]+)x/))) {
              n = parseFloat(m[1]) * 1000;
            }
            if (url) candidates.push({ url: url, n: n, isWidth: isWidth });
          });
          return candidates;
        }

        function largest(candidates) {
          return candidates.slice().sort(function (a, b) { return b.n - a.n; })[0] || null;
        }

        function bestFromSrcset(ss) {
          return largest(parseSrcset(ss));
        }

        function scoreWH(w, h) {
          return (w || 0) * (h || 0);
        }

        // The leading decimal digits of a width or height attribute; 0 when there are none.
        function attrSize(value) {
          var m = /^\d+/.exec(value || '');
          return m ? parseInt(m[0], 10) : 0;
        }

        function linkText(a) {
          return (a.textContent || '').trim().slice(0, LINK_LABEL_LENGTH);
        }

        // The enclosing link, when it leads to another page (not a media file) of this very host.
        function deepFromAnchor(img) {
          var a = img.closest('a[href]');
          if (!a) return null;
          var u = abs(a.getAttribute('href'));
          if (!u || !WEB_SCHEME.test(u) || MEDIA_FILE.test(u)) return null;
          try {
            return new URL(u).hostname === location.hostname ? u : null;
          } catch (e) {
            return null;
          }
        }

        var images = [];
        var imageByUrl = new Map();
        var videos = [];
        var videoSeen = new Set();

        function addImage(url, w, h, thumb, label, deep) {
          var u = abs(url);
          if (!u || !WEB_SCHEME.test(u) || /data:image\/svg/i.test(u)) return;
          w = w || 0;
          h = h || 0;
          deep = deep || null;
          var seen = imageByUrl.get(u);
          if (seen) {
            if (deep && !seen.deep) seen.deep = deep;
            if (scoreWH(w, h) > scoreWH(seen.w, seen.h)) {
              seen.w = w;
              seen.h = h;
              seen.score = scoreWH(w, h);
            }
            return;
          }
          var entry = {
            kind: 'image', url: u, thumb: abs(thumb || url) || u, w: w, h: h,
            label: label || '', score: scoreWH(w, h) || 1, deep: deep
          };
          imageByUrl.set(u, entry);
          images.push(entry);
        }

        function addVideo(url, w, h, thumb, label, extraScore) {
          var u = abs(url);
          if (!u || !WEB_SCHEME.test(u) || videoSeen.has(u)) return;
          videoSeen.add(u);
          videos.push({
            kind: 'video', url: u, thumb: thumb ? (abs(thumb) || '') : '', w: w || 0, h: h || 0,
            label: label || '', score: scoreWH(w, h) + (extraScore || 0)
          });
        }

        document.querySelectorAll('img').forEach(function (img) {
          var ss = img.getAttribute('srcset') || img.getAttribute('data-srcset') ||
            img.getAttribute('data-lazy-srcset') || '';
          var candidates = parseSrcset(ss);
          var widest = largest(candidates.filter(function (c) { return c.isWidth; }));
          var best = largest(candidates);
          var w = img.naturalWidth || attrSize(img.getAttribute('width'));
          var h = img.naturalHeight || attrSize(img.getAttribute('height'));
          var loaded = img.currentSrc || img.src || '';
          var fallback = (best && best.url) || loaded || img.getAttribute('data-src') ||
            img.getAttribute('data-lazy-src') || img.getAttribute('data-original') || '';
          var chosen;
          if (widest && widest.n + 8 >= w) {
            chosen = widest.url;
            if (w > 0 && h > 0 && widest.n > w) {
              h = Math.round(h * widest.n / w);
              w = Math.round(widest.n);
            } else if (w === 0) {
              w = Math.round(widest.n);
            }
          } else if (loaded && w > 0) {
            chosen = loaded;
          } else {
            chosen = fallback;
          }
          addImage(chosen, w, h, loaded || chosen, img.getAttribute('alt') || '', deepFromAnchor(img));
        });

        document.querySelectorAll('picture source').forEach(function (source) {
          var best = bestFromSrcset(source.getAttribute('srcset'));
          var u = (best && best.url) || source.getAttribute('src');
          addImage(u, 0, 0, u, '', null);
        });

        document.querySelectorAll('meta[property="og:image"],meta[name="twitter:image"]').forEach(function (meta) {
          var u = meta.getAttribute('content');
          addImage(u, 0, 0, u, 'og', null);
        });

        document.querySelectorAll('a[href]').forEach(function (a) {
          var href = a.getAttribute('href');
          if (IMAGE_FILE.test(href)) addImage(href, 0, 0, href, linkText(a), null);
        });

        document.querySelectorAll('video').forEach(function (video) {
          var poster = video.getAttribute('poster') || '';
          var w = video.videoWidth || attrSize(video.getAttribute('width'));
          var h = video.videoHeight || attrSize(video.getAttribute('height'));
          var candidates = [];
          video.querySelectorAll('source').forEach(function (source) {
            var src = source.getAttribute('src');
            if (!src) return;
            var type = (source.getAttribute('type') || '').toLowerCase();
            var score = 0;
            if (type.indexOf('mp4') >= 0) score += 50;
            if (type.indexOf('webm') >= 0) score += 40;
            var height = [src, source.getAttribute('media') || '', type].join(' ').match(/(\d{3,4})p/);
            if (height) score += parseInt(height[1], 10);
            candidates.push({ url: src, score: score });
          });
          if (video.currentSrc) candidates.push({ url: video.currentSrc, score: 30 });
          if (video.src) candidates.push({ url: video.src, score: 20 });
          candidates.sort(function (a, b) { return b.score - a.score; });
          if (candidates.length > 0) {
            addVideo(candidates[0].url, w, h, poster, '', candidates[0].score);
          } else if (poster) {
            addImage(poster, w, h, poster, 'poster', null);
          }
        });

        document.querySelectorAll('a[href]').forEach(function (a) {
          var href = a.getAttribute('href');
          if (VIDEO_FILE.test(href)) addVideo(href, 0, 0, '', linkText(a), 10);
        });

        document.querySelectorAll('source[src]').forEach(function (source) {
          var type = (source.getAttribute('type') || '').toLowerCase();
          var src = source.getAttribute('src');
          if (/^video\//.test(type) || VIDEO_SOURCE_FILE.test(src)) {
            addVideo(src, 0, 0, '', type, type.indexOf('mp4') >= 0 ? 50 : 20);
          }
        });

        function byScore(a, b) { return b.score - a.score; }
        images.sort(byScore);
        videos.sort(byScore);
        return JSON.stringify({
          images: images.map(function (i) {
            return {
              kind: i.kind, url: i.url, thumb: i.thumb, w: i.w, h: i.h,
              label: i.label, score: i.score, deep: i.deep || null
            };
          }),
          videos: videos
        });
      };
    }
    return window.__brindleMediaExtractor();
  } catch (e) {
    return null;
  }
})();
