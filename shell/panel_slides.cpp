#include "shell/panel_slides.h"

namespace shell {

void SlidePanels(SlidePositions& p, const SlideConditions& c) {
    const bool step = c.animatedWindows;
    if (c.matchRunning && p.pallapotLeft > 610) {
        p.pallapotLeft = step ? p.pallapotLeft - 15 : 605;
    }
    if (!c.matchRunning && p.pallapotLeft < 800) {
        p.pallapotLeft = step ? p.pallapotLeft + 15 : 800;
    }
    if (c.pmediaOpen && p.pmediaLeft > 610) {
        p.pmediaLeft = step ? p.pmediaLeft - 15 : 605;
    }
    if (!c.pmediaOpen && p.pmediaLeft < 800) {
        p.pmediaLeft = step ? p.pmediaLeft + 15 : 800;
    }
    if (c.pmediaOpen && p.iabortTop > -45 && step) {
        p.iabortTop -= 9;
    }
    if (c.panel1Open && p.istartLeft < 800) {
        p.istartLeft = step ? p.istartLeft + 12 : 801;
    }
    if (!c.panel1Open && p.istartLeft > 654) {
        p.istartLeft = step ? p.istartLeft - 12 : 645;
    }
    if (c.panel1Open && p.panel1Left > 622) {
        p.panel1Left = step ? p.panel1Left - 14 : 618;
    }
    if (!c.panel1Open && p.panel1Left < 800) {
        p.panel1Left = step ? p.panel1Left + 14 : 800;
    }
}

}  // namespace shell
