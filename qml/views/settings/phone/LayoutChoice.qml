import QtQuick

// A choice of the tab layout card: a theme choice in the layout card's lavender.
ThemeChoice {
    tint: "#E4DDF6"
}
