import QtQuick
import Brindle

// Two large pastel glows behind the settings content, one off the top right corner and one off
// the left edge; it may spill past its own bounds. Decoration only: it takes no pointer input.
Item {
    id: backdrop

    enabled: false

    PastelOrb {
        size: 420
        x: backdrop.width - size * 0.62
        y: -size * 0.45
        color: Theme.isDark ? Qt.rgba(0x6A / 255, 0x5A / 255, 0xB8 / 255, 0.30) : Qt.rgba(0xE4 / 255, 0xDD / 255, 0xF6 / 255, 0.95)
    }
    PastelOrb {
        size: 380
        x: -size * 0.55
        y: backdrop.height * 0.38
        color: Theme.isDark ? Qt.rgba(0x3E / 255, 0x7E / 255, 0x8C / 255, 0.26) : Qt.rgba(0xDF / 255, 0xF1 / 255, 0xF7 / 255, 0.95)
    }
}
