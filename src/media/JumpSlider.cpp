#include "JumpSlider.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace lumeno::media {

namespace {

// The application's style, with the left button setting a slider's value where it is pressed.
class JumpStyle : public QProxyStyle {
public:
    // A base of the application style's kind, owned by the proxy (the application's own one is
    // not ours to take).
    JumpStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Slider_AbsoluteSetButtons) {
            return Qt::LeftButton;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

JumpSlider::JumpSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent), style_(std::make_unique<JumpStyle>()) {
    setStyle(style_.get());
}

// The widget lets go of the style before the style goes.
JumpSlider::~JumpSlider() {
    setStyle(nullptr);
}

} // namespace lumeno::media
