// zelvano-gallery: the component set at work on one form.
#include "gallery/TGalleryForm.h"
#include "platform/base/Exception.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/TApplication.h"

#include <exception>

int main(int argc, char** argv)
{
    // Comes before the application object is made; on failure the program ends with exit code 1.
    if (!PrepareX11Platform("zelvano-gallery"))
        return 1;
    TApplication application(argc, argv);
    try {
        Application->Initialize();
        Application->SetTitle("Zelvano Gallery");
        Application->CreateForm(GalleryForm);
        Application->Run();
    } catch (const Exception& e) {
        // Exception derives from std::exception, so it must be caught first; others are wrapped to
        // fit ShowException. Both paths still return 0.
        Application->ShowException(e);
    } catch (const std::exception& e) {
        Application->ShowException(Exception(e.what()));
    }
    return 0;
}
