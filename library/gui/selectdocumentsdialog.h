#pragma once

#include "schema/document3.pb.h"
#include "schema/documents3.pb.h"

#include <QDialog>

class QDialogButtonBox;
class SelectDocumentsWidget;

// A modal dialog around one document picker, with OK, Cancel and Reset (which opens the home folder again and
// keeps the selected documents). OK is enabled only while documents are selected.
class SelectDocumentsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SelectDocumentsDialog(QWidget* parent);

    void setUserId(int userId);
    void addDocument(const brv::data::Document& document);
    void addExcludedDocument(int documentId);
    brv::data::Documents selectedDocuments() const;

public slots:
    void init();
    void setMode(int mode);

private:
    SelectDocumentsWidget* m_selectDocumentsWidget;
    QDialogButtonBox* m_buttonBox;
};
