/*
 * Looks up files and facts about the running process through POSIX calls and /proc. The directory
 * listing calls itself for each subdirectory, and all levels append to the caller's lists. The
 * program's directory and its argument are worked out on the first call and kept, so the returned
 * pointers stay valid.
 */
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "Public/Tools.h"

namespace tools {

bool file::MakeDir(const char* path) {
    return access(path, F_OK) == 0 || mkdir(path, S_IRWXU) == 0;
}

const char* get_filename_ext(const char* name) {
    const char* dot = std::strrchr(name, '.');
    return dot && dot != name ? dot : "";
}

const char* GetAppPath() {
    static const std::string directory = [] {
        std::error_code unknown;
        // If the link cannot be read, the path is empty and the result is "/".
        return std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path().string() + "/";
    }();
    return directory.c_str();
}

const char* GetConsoleArgument(char** argv) {
    // Without arguments argv[1] is the null that ends argv, which TString takes as an empty text.
    static const tlib::TString<255> argument = argv[0] ? argv[1] : "";
    return argument;
}

bool ListFileInDircetory(const char* directory, const char* extension, std::vector<std::string>* paths,
                         std::vector<std::string>* names, int* count) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(directory), closedir);
    if (!listing) {
        std::perror("opendir");
        return false;
    }
    while (const dirent* entry = readdir(listing.get())) {
        const std::string name = entry->d_name;
        // This also drops "." and "..", which would make the recursion endless.
        if (name.starts_with('.')) continue;
        const std::string path = Format("%s/%s", directory, name.c_str());
        struct stat status;
        if (stat(path.c_str(), &status) != 0) {
            std::perror("stat");
            // Files added before the failure stay in the lists.
            return false;
        }
        if (S_ISDIR(status.st_mode)) {
            if (!ListFileInDircetory(path.c_str(), extension, paths, names, count)) return false;
        } else if (SafeStrcmp(get_filename_ext(name.c_str()), extension)) {
            paths->push_back(path);
            names->push_back(name.substr(0, name.size() - std::strlen(extension)));
            ++*count;
        }
    }
    return true;
}

}  // namespace tools
