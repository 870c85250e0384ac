#pragma once

#include "support/HostedClient.h"

#include <filesystem>

namespace kestrova {

struct TourOptions {
    std::filesystem::path folder;
    std::string language = "en";
    int width = 2048;
    int height = 1536;
};

/// A client on the local test host that is led from screen to screen, and photographed at each.
class Tour final : public HostedClient {
public:
    /// Removes the pictures that an earlier tour left in the folder, since their numbers may have changed.
    explicit Tour(const TourOptions& options);

    /// Saves the stage under the next number. Throws unless `subject` is shown and the client has had no error.
    void picture(const std::string& name, std::string_view subject);
    int pictureCount() const { return _pictureCount; }

    /// Lets time pass until the object is shown. Throws when it never is.
    void waitFor(std::string_view path);
    void openMenu();
    void chooseFromMenu(const std::string& entry);
    /// A place given in shares of the stage's width and height.
    Point at(double across, double down) const { return {across * width, down * height}; }

private:
    const std::filesystem::path _folder;
    int _pictureCount = 0;
};

// The legs of the tour, in their order. Each begins where the one before it ends.
void visitFirstStart(Tour& tour);
void visitDailyBonus(Tour& tour);
void visitLobby(Tour& tour);
void visitMessageWindows(Tour& tour);
void visitTables(Tour& tour);
/// Tables more crowded than play brings in a short time.
void visitCrowdedTables(Tour& tour);
void visitLateOffers(Tour& tour);

} // namespace kestrova
