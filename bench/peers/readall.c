/* The floor of the site job: opens, reads and closes every file of a folder
 * whose name matches *.htm* (without regard to case), one after another.
 * Prints the files and bytes read. */
#define _GNU_SOURCE
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <stdio.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: readall FOLDER\n");
        return 2;
    }
    DIR *dir = opendir(argv[1]);
    if (!dir)
        return 1;
    static char buffer[1 << 16];
    long files = 0;
    long long bytes = 0;
    const int folder = dirfd(dir);
    struct dirent *entry;
    while ((entry = readdir(dir))) {
        if (entry->d_name[0] == '.' || fnmatch("*.htm*", entry->d_name, FNM_CASEFOLD) != 0)
            continue;
        const int fd = openat(folder, entry->d_name, O_RDONLY);
        if (fd < 0)
            continue;
        ssize_t got;
        while ((got = read(fd, buffer, sizeof buffer)) > 0)
            bytes += got;
        close(fd);
        ++files;
    }
    closedir(dir);
    printf("%ld files, %lld bytes\n", files, bytes);
    return 0;
}
