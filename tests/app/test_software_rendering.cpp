/*
 * Checks which renderer names isSoftwareRasterizer takes for a CPU rasteriser. Each data row pairs
 * one name with the expected answer, and a single test function compares the two, so a new driver
 * needs just a new row. The function is handed plain text, so the test runs without a window or a
 * graphics context.
 */
#include "app/software_rendering.h"

#include <QtTest>

using namespace brindle;

class TestSoftwareRendering : public QObject {
    Q_OBJECT

private slots:
    // Renderer names as the drivers report them. A hardware driver built on LLVM names LLVM too,
    // and must not count as a CPU rasteriser.
    void tellsCpuRasterizers_data()
    {
        QTest::addColumn<QString>("renderer");
        QTest::addColumn<bool>("software");

        QTest::newRow("llvmpipe") << "llvmpipe (LLVM 15.0.6, 256 bits)" << true;
        QTest::newRow("softpipe") << "softpipe" << true;
        QTest::newRow("classic swrast") << "Software Rasterizer" << true;
        QTest::newRow("SwiftShader under ANGLE")
            << "ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)" << true;
        QTest::newRow("Windows without a driver") << "GDI Generic" << true;
        QTest::newRow("WARP") << "D3D12 (Microsoft Basic Render Driver)" << true;
        // The match must ignore case: this is the first row's name without its version, in
        // capitals.
        QTest::newRow("upper case") << "LLVMPIPE" << true;
        QTest::newRow("radeonsi names LLVM") << "AMD Radeon RX 6800 (radeonsi, navi21, LLVM 15.0.6, DRM 3.49)" << false;
        QTest::newRow("intel") << "Mesa Intel(R) UHD Graphics 620 (KBL GT2)" << false;
        QTest::newRow("nvidia") << "NVIDIA GeForce RTX 3080/PCIe/SSE2" << false;
        // Like the radeonsi row this names LLVM and expects false, so "LLVM" alone must never
        // decide.
        QTest::newRow("virtual machine passing the host's card through") << "SVGA3D; build: RELEASE;  LLVM;" << false;
        // An empty name, with nothing to judge by, counts as hardware.
        QTest::newRow("unknown") << "" << false;
    }

    void tellsCpuRasterizers()
    {
        QFETCH(QString, renderer);
        QFETCH(bool, software);
        QCOMPARE(isSoftwareRasterizer(renderer), software);
    }
};

QTEST_GUILESS_MAIN(TestSoftwareRendering)
#include "test_software_rendering.moc"
