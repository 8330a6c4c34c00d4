import QtQuick
import Brindle
import Brindle.Core

// The kit's soft mesh backdrop; never takes input.
PellMeshSurface {
    dark: Providers.themeProvider.isDark
    enabled: false
}
