#include "ExplorerPage.h"

#include "imaging/PreviewImage.h"

#include <QLabel>
#include <QVBoxLayout>

namespace lumeno::explorer {

ExplorerPage::ExplorerPage(QWidget* parent)
    : QWidget(parent), Image3(new imaging::PreviewImage(this)), FastInfo_Lbl_RawRGB(new QLabel(this)) {
    setObjectName(QStringLiteral("TS_Explorer"));
    Image3->setObjectName(QStringLiteral("Image3"));
    FastInfo_Lbl_RawRGB->setObjectName(QStringLiteral("FastInfo_Lbl_RawRGB"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    Image3->setFixedSize(264, 200);
    column->addWidget(Image3);
    column->addWidget(FastInfo_Lbl_RawRGB);
    column->addStretch(1);
}

} // namespace lumeno::explorer
