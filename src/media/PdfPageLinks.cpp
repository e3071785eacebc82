#include "PdfPageLinks.h"

#include <QAbstractListModel>
#include <QPdfDocument>

// Qt 6.4 builds its link list (link annotations plus the web addresses the engine detects in the
// page text) in QPdfLinkModel, which the library exports but whose header it does not install
// before 6.6. Only the functions used here are declared, as the library exports them; the roles
// are found by their names.
class Q_DECL_IMPORT QPdfLinkModel : public QAbstractListModel {
public:
    explicit QPdfLinkModel(QObject* parent = nullptr);
    ~QPdfLinkModel() override;
    QHash<int, QByteArray> roleNames() const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void setDocument(QPdfDocument* document);
    void setPage(int page);

private:
    // Room for the library's own members (a role table in 6.4), which this declaration does not
    // know; the library's constructor and destructor handle them.
    alignas(16) unsigned char reserved_[256];
};

namespace lumeno::media {

namespace {

int roleNamed(const QAbstractItemModel& model, const char* name) {
    const QHash<int, QByteArray> roles = model.roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (it.value() == name) {
            return it.key();
        }
    }
    return -1;
}

} // namespace

std::vector<PdfPageLink> pageLinks(QPdfDocument* document, int page) {
    std::vector<PdfPageLink> links;
    if (!document || page < 0 || page >= document->pageCount()) {
        return links;
    }
    QPdfLinkModel model;
    model.setDocument(document);
    model.setPage(page);
    const int rectRole = roleNamed(model, "rectangle");
    const int pageRole = roleNamed(model, "page");
    const int urlRole = roleNamed(model, "url");
    if (rectRole < 0 || pageRole < 0 || urlRole < 0) {
        return links;
    }
    const int rows = model.rowCount();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model.index(row);
        PdfPageLink link;
        link.rect = model.data(index, rectRole).toRectF();
        link.url = model.data(index, urlRole).toUrl();
        const QVariant target = model.data(index, pageRole);
        link.page = target.isValid() ? target.toInt() : -1;
        links.push_back(link);
    }
    return links;
}

} // namespace lumeno::media
